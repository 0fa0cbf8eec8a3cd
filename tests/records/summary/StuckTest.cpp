#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <random>
#include <ostream>
#include <string>
#include <utility>

#include "records/summary/Stuck.h"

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
        StuckCase{"DropAndOneKind",
                  PupilOf({{"2024-06-12", 10, 10}, {"2024-06-13", 10, 7, {{M::Point, 5}}}}),
                  "2024-06-13", "6/13 いつもより20ポイント以上低い、「小数点の位置」が多い", 2}),
    [](const ::testing::TestParamInfo<StuckCase>& info) { return std::string(info.param.name); });

// A class of 30 over six weeks, three lessons a week, of abilities from 55
// to 95 % right at the first try, each day 10 points either way, with the
// usual mix of mistakes (half of them slips of calculation): the flag must
// pick out a few pupils for the teacher, not most of the class, and never
// pass over one under half on their last day.
TEST(Stuck, FlagsAFewOfARealisticClass)
{
    std::mt19937 random(20261214);
    auto unit = [&] { return random() / 4294967296.0; };
    constexpr double KindShares[MistakeKinds] = {0.10, 0.08, 0.07, 0.07, 0.18, 0.50};
    int flagged = 0;
    for (int p = 0; p < 30; ++p) {
        PupilSummary pupil;
        const double ability = 0.55 + 0.4 * unit();
        std::string lastDay;
        for (int d = 0; d < 18; ++d) {
            lastDay = "2026-" + std::to_string(11 + d / 9) + "-" + std::to_string(10 + d % 9 * 2);
            Totals& totals = pupil.Days[lastDay];
            const double share = ability + (unit() - 0.5) * 0.2;
            for (int q = 8 + static_cast<int>(unit() * 15); q > 0; --q) {
                if (unit() < share) {
                    totals.AddQuestion(QuestionMark::Right, 20);
                    continue;
                }
                const int wrongs = unit() < 0.6 ? 1 : unit() < 0.5 ? 2 : 3;
                totals.AddQuestion(wrongs == 3 ? QuestionMark::Wrong : QuestionMark::LaterRight, 40);
                for (int w = 0; w < wrongs; ++w) {
                    double x = unit(), sum = 0;
                    int kind = 0;
                    while (kind < MistakeKinds - 1 && x >= (sum += KindShares[kind])) ++kind;
                    ++totals.Mistakes[static_cast<size_t>(kind)];
                }
            }
        }
        const auto flag = FindStuck(pupil);
        if (flag) ++flagged;
        const Totals& last = pupil.Days.at(lastDay);
        if (last.Finished() >= StuckMinimumQuestions && last.Marks[0] * 2 < last.Finished()) {
            EXPECT_EQ(StuckRank(flag), 3) << "pupil " << p;
        }
    }
    EXPECT_GE(flagged, 1);
    EXPECT_LE(flagged, 8) << "a quarter of the class at most";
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
