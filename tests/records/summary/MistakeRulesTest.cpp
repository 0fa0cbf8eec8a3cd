#include <gtest/gtest.h>

#include <ostream>

#include "records/summary/Mistakes.h"
#include "records/summary/RightAnswer.h"

namespace mirute {
namespace {

struct RightCase {
    int level;
    const char* problem;
    const char* quotient;
    const char* remainder;
};

void PrintTo(const RightCase& c, std::ostream* os)
{
    *os << c.problem;
}

class RightAnswerTest : public ::testing::TestWithParam<RightCase> {};

TEST_P(RightAnswerTest, FollowsFromLevelAndProblem)
{
    const RightCase& c = GetParam();
    const auto numbers = ReadProblemText(c.problem);
    ASSERT_TRUE(numbers) << c.problem;
    const RightAnswer right = RightAnswerOf(c.level, *numbers);
    EXPECT_EQ(right.Quotient.Text(), c.quotient) << c.problem;
    EXPECT_EQ(right.Remainder.Text(), c.remainder) << c.problem;
}

INSTANTIATE_TEST_SUITE_P(
    EveryLevel, RightAnswerTest,
    ::testing::Values(RightCase{1, "3.6 ÷ 3 = ", "1.2", "0"}, RightCase{2, "73.8 ÷ 6 = ", "12.3", "0"},
                      RightCase{3, "6.3 ÷ 7 = ", "0.9", "0"}, RightCase{4, "95.2 ÷ 34 = ", "2.8", "0"},
                      RightCase{5, "8.6 ÷ 3 = ", "2.8", "0.2"}, RightCase{6, "21 ÷ 4 = ", "5.25", "0"},
                      RightCase{8, "298.7 ÷ 14 = ", "21.3", "0.5"}, RightCase{8, "25 ÷ 2 = ", "12.5", "0"},
                      RightCase{8, "30 ÷ 2 = ", "15", "0"}, RightCase{9, "236 ÷ 3 = ", "78", "2"},
                      RightCase{10, "857 ÷ 36 = ", "23", "29"},
                      // A dividend with more places than the level's scale still divides exactly.
                      RightCase{1, "3.65 ÷ 3 = ", "1.2", "0.05"}));

TEST(ReadProblemText, RefusesWhatNoDrillWrites)
{
    for (const char* text : {"", "3.6 ÷ 0 = ", "3.6 / 3 = ", ".6 ÷ 3 = ", "3. ÷ 3 = ", "3.6 ÷ 3", "3.6 ÷ x = ",
                             "1234567890123456789012345678 ÷ 3 = "}) {
        EXPECT_FALSE(ReadProblemText(text)) << text;
    }
    EXPECT_TRUE(ReadProblemText("3.6 ÷ 3 =")) << "the trailing blank may be missing";
}

struct MistakeCase {
    const char* problem;
    int level;
    const char* typed;
    Mistake mistake;
};

void PrintTo(const MistakeCase& c, std::ostream* os)
{
    *os << c.problem << "typed " << c.typed;
}

class MistakeRulesTest : public ::testing::TestWithParam<MistakeCase> {};

TEST_P(MistakeRulesTest, FirstRuleThatFits)
{
    const MistakeCase& c = GetParam();
    const RightAnswer right = RightAnswerOf(c.level, *ReadProblemText(c.problem));
    EXPECT_EQ(MistakeWords(ClassifyMistake(c.typed, right.Quotient, right.Remainder)), MistakeWords(c.mistake))
        << c.problem << " typed " << c.typed << " (right " << right.Quotient.Text() << ")";
}

using enum Mistake;
INSTANTIATE_TEST_SUITE_P(
    Tenths, MistakeRulesTest,   // 1.2
    ::testing::Values(MistakeCase{"3.6 ÷ 3 = ", 1, "1.20", Form}, MistakeCase{"3.6 ÷ 3 = ", 1, "1.2", NoRemainder},
                      MistakeCase{"3.6 ÷ 3 = ", 1, "1.23", TooFar}, MistakeCase{"3.6 ÷ 3 = ", 1, "1", StoppedEarly},
                      MistakeCase{"3.6 ÷ 3 = ", 1, "12", Point}, MistakeCase{"3.6 ÷ 3 = ", 1, "0.12", Point},
                      MistakeCase{"3.6 ÷ 3 = ", 1, "1.3", Calculation}));
INSTANTIATE_TEST_SUITE_P(
    Hundredths, MistakeRulesTest,   // 5.25
    ::testing::Values(MistakeCase{"21 ÷ 4 = ", 6, "5.250", Form}, MistakeCase{"21 ÷ 4 = ", 6, "5.25", NoRemainder},
                      MistakeCase{"21 ÷ 4 = ", 6, "5.251", TooFar}, MistakeCase{"21 ÷ 4 = ", 6, "5.2", StoppedEarly},
                      MistakeCase{"21 ÷ 4 = ", 6, "5", StoppedEarly}, MistakeCase{"21 ÷ 4 = ", 6, "52.5", Point},
                      MistakeCase{"21 ÷ 4 = ", 6, "5.24", Calculation}));
INSTANTIATE_TEST_SUITE_P(
    WholeWithRemainder, MistakeRulesTest,   // 78 r 2; a whole quotient cannot be stopped early
    ::testing::Values(MistakeCase{"236 ÷ 3 = ", 9, "78.0", Form}, MistakeCase{"236 ÷ 3 = ", 9, "78", Remainder},
                      MistakeCase{"236 ÷ 3 = ", 9, "78.6", TooFar}, MistakeCase{"236 ÷ 3 = ", 9, "7.8", Point},
                      MistakeCase{"236 ÷ 3 = ", 9, "780", Point}, MistakeCase{"236 ÷ 3 = ", 9, "79", Calculation}));
INSTANTIATE_TEST_SUITE_P(
    TenthsWithRemainder, MistakeRulesTest,   // 2.8 r 0.2
    ::testing::Values(MistakeCase{"8.6 ÷ 3 = ", 5, "2.80", Form}, MistakeCase{"8.6 ÷ 3 = ", 5, "2.8", Remainder},
                      MistakeCase{"8.6 ÷ 3 = ", 5, "2.86", TooFar}, MistakeCase{"8.6 ÷ 3 = ", 5, "2", StoppedEarly},
                      MistakeCase{"8.6 ÷ 3 = ", 5, "28", Point}, MistakeCase{"8.6 ÷ 3 = ", 5, "2.9", Calculation}));
// The right quotient marked wrong: the remainder was wrong where the problem
// leaves one, and typed where it divides out, also at the levels that mix both.
INSTANTIATE_TEST_SUITE_P(
    RightQuotient, MistakeRulesTest,
    ::testing::Values(MistakeCase{"32.2 ÷ 14 = ", 4, "2.3", NoRemainder}, MistakeCase{"9.5 ÷ 4 = ", 5, "2.3", Remainder},
                      MistakeCase{"30 ÷ 2 = ", 8, "15", NoRemainder}, MistakeCase{"31 ÷ 4 = ", 8, "7.7", Remainder},
                      MistakeCase{"234 ÷ 3 = ", 9, "78", NoRemainder}, MistakeCase{"857 ÷ 36 = ", 10, "23", Remainder}));
INSTANTIATE_TEST_SUITE_P(
    RuleOrder, MistakeRulesTest,
    ::testing::Values(
        // The right value in a refused form is a form mistake, not a remainder one.
        MistakeCase{"6.3 ÷ 7 = ", 3, ".9", Form}, MistakeCase{"3.6 ÷ 3 = ", 1, "1.2.0", Form},
        MistakeCase{"30 ÷ 2 = ", 8, "15.0", Form},
        // Read by the drill's rule: what follows the number does not count.
        MistakeCase{"3.6 ÷ 3 = ", 1, "1.2x", NoRemainder}, MistakeCase{"8.6 ÷ 3 = ", 5, "2.8.", Remainder},
        // A trailing zero on another value is no form mistake, and adds no place.
        MistakeCase{"21 ÷ 4 = ", 6, "5.20", StoppedEarly}, MistakeCase{"3.6 ÷ 3 = ", 1, "1.230", TooFar},
        // Cut to the right places it must equal the right quotient; else the
        // same digits make it a point mistake.
        MistakeCase{"6.3 ÷ 7 = ", 3, "0.09", Point}, MistakeCase{"6.3 ÷ 7 = ", 3, "0.91", TooFar},
        // A whole quotient with its zero: digits compare without trailing zeros.
        MistakeCase{"30 ÷ 2 = ", 8, "150", Point}, MistakeCase{"30 ÷ 2 = ", 8, "1.5", Point},
        MistakeCase{"30 ÷ 2 = ", 8, "15.5", TooFar},
        MistakeCase{"3.6 ÷ 3 = ", 1, "", Calculation}, MistakeCase{"3.6 ÷ 3 = ", 1, "0", Calculation}));

// The CSV keeps its six names: both kinds of a right quotient are あまり
// there; the window and the print tell them apart.
TEST(MistakeNames, CsvKeepsItsNamesTheWindowTellsTheRemaindersApart)
{
    EXPECT_EQ(MistakeLabel(Mistake::Remainder), "あまり");
    EXPECT_EQ(MistakeLabel(Mistake::NoRemainder), "あまり");
    EXPECT_EQ(MistakeWords(Mistake::Remainder), "あまりがちがう");
    EXPECT_EQ(MistakeWords(Mistake::NoRemainder), "あまりはない");
    EXPECT_EQ(CsvKind(Mistake::NoRemainder), Mistake::Remainder);
    EXPECT_EQ(CsvKind(Mistake::Point), Mistake::Point);
}

}  // namespace
}  // namespace mirute
