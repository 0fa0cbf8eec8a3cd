#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <random>
#include <ostream>
#include <string>
#include <utility>

#include "records/summary/Stuck.h"
#include "tests/support/GeneratedClass.h"

namespace mirute {
namespace {

// A day of `finished` questions, `right` of them at the first try, the rest
// ×, with the given wrong answers by kind.
struct DayCase {
    const char* day;
    long finished;
    long right;
    std::initializer_list<std::pair<Mistake, long>> mistakes = {};
};

PupilSummary PupilOf(std::initializer_list<DayCase> days)
{
    PupilSummary pupil;
    for (const DayCase& d : days) {
        Totals& totals = pupil.Days[d.day];
        totals.Marks[static_cast<size_t>(QuestionMark::Right)] = d.right;
        totals.Marks[static_cast<size_t>(QuestionMark::Wrong)] = d.finished - d.right;
        for (const auto& [kind, count] : d.mistakes) totals.Mistakes[static_cast<size_t>(kind)] = count;
        totals.Reviewed = 7;   // review questions never make a day count
        pupil.All.Add(totals);
    }
    return pupil;
}

struct StuckCase {
    const char* name;
    PupilSummary pupil;
    std::optional<std::string> day;   // nullopt: not flagged
    std::string words;
    int rank = 0;
};

void PrintTo(const StuckCase& c, std::ostream* os)
{
    *os << c.name;
}

class StuckTest : public ::testing::TestWithParam<StuckCase> {};

TEST_P(StuckTest, FlagsTheLastDayWithEnoughQuestions)
{
    const StuckCase& c = GetParam();
    const std::optional<StuckFlag> flag = FindStuck(c.pupil);
    ASSERT_EQ(flag.has_value(), c.day.has_value());
    EXPECT_EQ(StuckRank(flag), c.rank);
    if (!flag) return;
    EXPECT_EQ(flag->Day, *c.day);
    EXPECT_EQ(StuckWords(*flag), c.words);
}

using M = Mistake;

INSTANTIATE_TEST_SUITE_P(
    Cases, StuckTest,
    ::testing::Values(
        StuckCase{"TooFewQuestions", PupilOf({{"2024-06-13", 9, 0, {{M::Point, 9}}}}), std::nullopt, ""},
        StuckCase{"NoDays", PupilOf({}), std::nullopt, ""},
        StuckCase{"UnderHalfRightAtFirst", PupilOf({{"2024-06-13", 10, 4}}), "2024-06-13", "6/13 1回目で正解が50%未満", 3},
        StuckCase{"HalfIsNotUnderHalf", PupilOf({{"2024-06-13", 10, 5}}), std::nullopt, ""},
        // A short last day is passed over for the last day with enough.
        StuckCase{"ShortLastDayPassedOver", PupilOf({{"2024-06-13", 10, 4}, {"2024-06-14", 3, 3}}), "2024-06-13",
                  "6/13 1回目で正解が50%未満", 3},
        StuckCase{"ShortLastDayBadButPassedOver", PupilOf({{"2024-06-13", 10, 9}, {"2024-06-14", 9, 0}}),
                  std::nullopt, ""},
        // Earlier days 70, 80, 90 %: the median is 80, so 60 is 20 under.
        StuckCase{"TwentyUnderTheMedian",
                  PupilOf({{"2024-06-10", 20, 16}, {"2024-06-11", 20, 18}, {"2024-06-12", 10, 7}, {"2024-06-13", 20, 12}}),
                  "2024-06-13", "6/13 いつもより20ポイント以上低い", 2},
        StuckCase{"NineteenUnderTheMedian",
                  PupilOf({{"2024-06-10", 100, 80}, {"2024-06-11", 100, 90}, {"2024-06-12", 100, 70}, {"2024-06-13", 100, 61}}),
                  std::nullopt, ""},
        // Two earlier days, 80 and 90 %: the median is 85.
        StuckCase{"MedianOfAnEvenCount", PupilOf({{"2024-06-10", 10, 8}, {"2024-06-11", 10, 9}, {"2024-06-13", 20, 13}}),
                  "2024-06-13", "6/13 いつもより20ポイント以上低い", 2},
        StuckCase{"NineteenUnderAnEvenMedian",
                  PupilOf({{"2024-06-10", 10, 8}, {"2024-06-11", 10, 9}, {"2024-06-13", 100, 66}}), std::nullopt, ""},
        // Short earlier days are no part of the usual share.
        StuckCase{"ShortEarlierDaysLeftOut",
                  PupilOf({{"2024-06-10", 2, 2}, {"2024-06-11", 10, 7}, {"2024-06-13", 10, 6}}), std::nullopt, ""},
        StuckCase{"BothShareReasons", PupilOf({{"2024-06-10", 10, 9}, {"2024-06-13", 10, 2}}), "2024-06-13",
                  "6/13 1回目で正解が50%未満、いつもより20ポイント以上低い", 3},
        StuckCase{"HalfOfFiveMistakesOneKind",
                  PupilOf({{"2024-06-13", 20, 15, {{M::Point, 3}, {M::Calculation, 1}, {M::Form, 1}}}}), "2024-06-13",
                  "6/13 「小数点の位置」が多い", 1},
        StuckCase{"UnderHalfOneKind",
                  PupilOf({{"2024-06-13", 20, 15, {{M::Point, 2}, {M::Calculation, 2}, {M::Form, 1}}}}), std::nullopt,
                  ""},
        StuckCase{"ATieGoesToTheEarlierKind",
                  PupilOf({{"2024-06-13", 20, 15, {{M::Form, 3}, {M::Remainder, 3}}}}), "2024-06-13",
                  "6/13 「書き方」が多い", 1},
        // A right quotient's kind is named by what was wrong, the remainder.
        StuckCase{"RemainderNamedByWhatWasWrong",
                  PupilOf({{"2024-06-13", 20, 15, {{M::Calculation, 3}, {M::Remainder, 3}}}}), "2024-06-13",
                  "6/13 「あまりがちがう」が多い", 1},
        // Slips of calculation are most pupils' usual mistakes: no pattern.
        StuckCase{"CalculationSlipsAreNoPattern", PupilOf({{"2024-06-13", 20, 14, {{M::Calculation, 6}}}}),
                  std::nullopt, ""},
        // Four slips of one kind are still no pattern: most pupils have a few.
        StuckCase{"FourSlipsAreNoPattern", PupilOf({{"2024-06-13", 10, 8, {{M::TooFar, 4}}}}), std::nullopt, ""},
        StuckCase{"AllThree",
                  PupilOf({{"2024-06-12", 10, 10}, {"2024-06-13", 10, 3, {{M::StoppedEarly, 5}, {M::Calculation, 4}}}}),
                  "2024-06-13", "6/13 1回目で正解が50%未満、いつもより20ポイント以上低い、「わり進み不足」が多い", 3},
        // Named beside another reason even for a pupil right 85 % of the time.
        StuckCase{"DropAndOneKind",
                  PupilOf({{"2024-06-12", 10, 10}, {"2024-06-13", 10, 7, {{M::Point, 5}}}}),
                  "2024-06-13", "6/13 いつもより20ポイント以上低い、「小数点の位置」が多い", 2},
        // A pupil right at the first try 80 % of the time or more, on the
        // day or over all records, is never flagged for one kind alone.
        StuckCase{"EightyOnTheDayIsNeverOneKindAlone",
                  PupilOf({{"2024-06-13", 25, 20, {{M::Remainder, 5}, {M::Calculation, 1}}}}), std::nullopt, ""},
        StuckCase{"SeventyNineIsOneKind",
                  PupilOf({{"2024-06-13", 100, 79, {{M::Remainder, 15}, {M::Calculation, 14}}}}), "2024-06-13",
                  "6/13 「あまりがちがう」が多い", 1},
        StuckCase{"EightyOverAllRecordsIsNeverOneKindAlone",
                  PupilOf({{"2024-06-11", 20, 17, {{M::Point, 2}, {M::Calculation, 1}}},
                           {"2024-06-12", 20, 17, {{M::Point, 2}, {M::Calculation, 1}}},
                           {"2024-06-13", 20, 15, {{M::Point, 4}, {M::Calculation, 2}}}}),
                  std::nullopt, ""},
        // A kind that leads on the last day only is chance among a few answers.
        StuckCase{"OneDaysLeadIsNoHabit",
                  PupilOf({{"2024-06-11", 20, 12, {{M::Calculation, 8}, {M::Point, 2}}},
                           {"2024-06-12", 20, 12, {{M::Calculation, 8}, {M::Point, 2}}},
                           {"2024-06-13", 20, 13, {{M::Point, 4}, {M::Calculation, 3}}}}),
                  std::nullopt, ""},
        StuckCase{"AHabitOverEveryDay",
                  PupilOf({{"2024-06-11", 20, 13, {{M::Calculation, 3}, {M::NoRemainder, 5}}},
                           {"2024-06-12", 20, 13, {{M::Calculation, 3}, {M::NoRemainder, 5}}},
                           {"2024-06-13", 20, 14, {{M::NoRemainder, 4}, {M::Calculation, 3}}}}),
                  "2024-06-13", "6/13 「あまりはない」が多い", 1},
        // Twenty points down on ten questions is within chance for a pupil
        // right 70 % of the time; on twenty questions from 90 % it is not.
        StuckCase{"ATwentyPointDropOfTenQuestionsIsChance",
                  PupilOf({{"2024-06-10", 20, 14}, {"2024-06-11", 20, 14}, {"2024-06-12", 20, 14}, {"2024-06-13", 10, 5}}),
                  std::nullopt, ""},
        StuckCase{"ADropBeyondChance",
                  PupilOf({{"2024-06-10", 20, 18}, {"2024-06-11", 20, 18}, {"2024-06-13", 20, 13}}), "2024-06-13",
                  "6/13 いつもより20ポイント以上低い", 2}),
    [](const ::testing::TestParamInfo<StuckCase>& info) { return std::string(info.param.name); });

// Generated classes of 30 over six weeks (abilities from 55 to 95 % right
// at the first try, each day 10 points either way, the class's usual mix
// of mistakes with each pupil leaning a little to a kind of their own),
// read from their record files: the flag picks out a few pupils for the
// teacher, never passes over one under half on their last day, and never
// flags one right at the first try 80 % of the time or more for one kind of
// mistake alone.
class GeneratedClassTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(GeneratedClassTest, FlagsAFewAndOnlyThoseWhoNeedTheTeacher)
{
    SummaryReader reader;
    const auto pupils = test::GenerateClass(GetParam(), reader);
    ASSERT_EQ(reader.Summary().size(), pupils.size());
    int flagged = 0, underHalf = 0;
    for (const test::GeneratedPupil& generated : pupils) {
        SCOPED_TRACE(generated.Name);
        const PupilSummary& pupil = reader.Summary().at(generated.Name);
        const auto flag = FindStuck(pupil);
        const Totals& last = pupil.Days.at(generated.Days.back());
        ASSERT_GE(last.Finished(), StuckMinimumQuestions);
        const bool lastUnderHalf = last.Marks[0] * 2 < last.Finished();
        underHalf += lastUnderHalf;
        if (lastUnderHalf) {
            EXPECT_EQ(StuckRank(flag), 3);
        }
        if (!flag) continue;
        ++flagged;
        if (StuckRank(flag) == 1) {
            EXPECT_LT(last.Marks[0] * 100, StuckOneKindBelowPercent * last.Finished());
            EXPECT_LT(pupil.All.Marks[0] * 100, StuckOneKindBelowPercent * pupil.All.Finished());
        }
    }
    // The pupils under half on their last day, and three more at most.
    EXPECT_LE(flagged, underHalf + 3);
    EXPECT_LE(flagged, 7) << "a quarter of the class at most";
}

INSTANTIATE_TEST_SUITE_P(Seeds, GeneratedClassTest, ::testing::Values(20261214u, 1u, 2u, 3u, 4u, 5u));

// A pupil with a habit: one whose wrong answers are mostly of one kind,
// every day, at 62 % right, is flagged for that kind whenever the last day
// has enough wrong answers to show it.
TEST_P(GeneratedClassTest, FindsAPupilWithAHabitOfOneKind)
{
    int shown = 0;
    for (Mistake kind : {Mistake::Form, Mistake::Remainder, Mistake::TooFar, Mistake::StoppedEarly, Mistake::Point}) {
        SCOPED_TRACE(MistakeWords(kind));
        SummaryReader reader;
        test::ClassShape habit;
        habit.Pupils = 1;
        habit.LowestAbility = habit.HighestAbility = 0.62;
        habit.DayNoise = 0.03;
        habit.Leaning = 0.9;
        habit.LeaningKind = kind;
        const auto generated = test::GenerateClass(GetParam() * 7 + static_cast<unsigned>(kind), reader, habit);
        const PupilSummary& pupil = reader.Summary().at(generated.front().Name);
        const Totals& last = pupil.Days.at(generated.front().Days.back());
        if (last.WrongAnswers() < StuckMinimumWrongAnswers || last.Marks[0] * 100 >= 80 * last.Finished()) continue;
        ++shown;
        const auto flag = FindStuck(pupil);
        ASSERT_TRUE(flag) << last.WrongAnswers() << " wrong, " << last.Marks[0] << " of " << last.Finished() << " kinds "
                          << ::testing::PrintToString(last.Mistakes) << " all " << ::testing::PrintToString(pupil.All.Mistakes);
        ASSERT_TRUE(flag->OneKind) << StuckWords(*flag);
        // The last lesson is of level 5, whose problems leave a remainder.
        EXPECT_EQ(*flag->OneKind, kind);
    }
    EXPECT_GE(shown, 3) << "too few of the seed's last days showed the habit";
}

TEST(Stuck, FlagCarriesTheShares)
{
    const auto flag = FindStuck(PupilOf({{"2024-06-10", 20, 16}, {"2024-06-11", 20, 19}, {"2024-06-13", 30, 10}}));
    ASSERT_TRUE(flag);
    EXPECT_EQ(flag->FirstTryTenths, 333);
    EXPECT_EQ(flag->UsualTenths, 875);
    EXPECT_TRUE(flag->LowFirstTry);
    EXPECT_TRUE(flag->BelowUsual);
    EXPECT_FALSE(flag->OneKind);
}

}  // namespace
}  // namespace mirute
