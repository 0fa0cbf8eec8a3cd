/*
 * Tests answer reading and judging. ReadAnswerNumber takes the longest leading number of a text,
 * and QuotientByForm followed by MatchesStored decides whether a quotient text matches a
 * single-precision stored answer. ScoreText writes the question count followed by circles and
 * crosses. Each parameterized suite runs its case table through one expectation.
 */
#include <gtest/gtest.h>

#include <string>

#include "answering/AnswerReading.h"
#include "answering/FinishSet.h"

namespace mirute {
namespace {

// One answer text and the value it must read as.
struct ReadCase {
    const char* text;
    double value;
};

class ReadAnswerNumberTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadAnswerNumberTest, ReadsTheLongestLeadingNumber)
{
    EXPECT_DOUBLE_EQ(ReadAnswerNumber(GetParam().text), GetParam().value) << "text: " << GetParam().text;
}

// Reading stops at the first character that cannot extend the number. "1.2.3" stops at the second
// point, "12x3" stops at the letter, and "..5" reads only the empty number before the second
// point, giving 0.
INSTANTIATE_TEST_SUITE_P(Texts, ReadAnswerNumberTest,
                         ::testing::Values(ReadCase{"", 0.0}, ReadCase{".", 0.0}, ReadCase{"0", 0.0},
                                           ReadCase{"12.5", 12.5}, ReadCase{"12.", 12.0},
                                           ReadCase{"1.2.3", 1.2}, ReadCase{"..5", 0.0}, ReadCase{".5", 0.5},
                                           ReadCase{"007", 7.0}, ReadCase{"0.20", 0.2},
                                           ReadCase{"12x3", 12.0}, ReadCase{"x12", 0.0},
                                           ReadCase{"123456789012", 123456789012.0}));

// The text as the check judges it, against a stored single-precision answer.
struct JudgeCase {
    const char* text;
    // The answer is built as a float division such as 12.0f / 10.0f, so it carries float rounding.
    float stored;
    bool right;
};

class QuotientJudgingTest : public ::testing::TestWithParam<JudgeCase> {};

// Some texts fail on their form alone: ".5", "2.50" and "3.0" are rejected although their numbers
// equal the answer, while "30." and "12." pass.
TEST_P(QuotientJudgingTest, FormRuleThenSinglePrecision)
{
    const JudgeCase& c = GetParam();
    const double judged = QuotientByForm(c.text, ReadAnswerNumber(c.text));
    EXPECT_EQ(MatchesStored(judged, c.stored), c.right) << "text: " << c.text << " stored: " << c.stored;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, QuotientJudgingTest,
    ::testing::Values(JudgeCase{".5", 5.0f / 10.0f, false}, JudgeCase{"0.5", 5.0f / 10.0f, true},
                      JudgeCase{"2.50", 25.0f / 10.0f, false}, JudgeCase{"2.5", 25.0f / 10.0f, true},
                      JudgeCase{"3.0", 3.0f, false}, JudgeCase{"3", 3.0f, true},
                      JudgeCase{"30", 30.0f, true}, JudgeCase{"30.", 30.0f, true},
                      JudgeCase{"12.", 12.0f, true}, JudgeCase{"1.2.3", 12.0f / 10.0f, true},
                      JudgeCase{"1.2", 12.0f / 10.0f, true}, JudgeCase{"1.25", 125.0f / 100.0f, true},
                      // Nearer to 1.2f than to its neighbours: equal once rounded to a float.
                      JudgeCase{"1.2000001", 12.0f / 10.0f, true}, JudgeCase{"1.3", 12.0f / 10.0f, false},
                      // The values the form rule gives must match no stored answer, not even 0.
                      JudgeCase{".", 0.0f, false}, JudgeCase{"0.0", 0.0f, false}));

TEST(MatchesStored, ComparesAtSinglePrecision)
{
    EXPECT_TRUE(MatchesStored(1.2, 12.0f / 10.0f));   // 1.2 and 12/10f differ as doubles
    EXPECT_TRUE(MatchesStored(0.2, 2.0f / 10.0f));
    // The value 16777217 is 2^24 + 1, which no float can hold, so rounding it to a float gives
    // 16777216.
    EXPECT_TRUE(MatchesStored(16777217.0, 16777216.0f));
    EXPECT_FALSE(MatchesStored(0.0, 1.0f / 10.0f));
}

// A pupil may keep pressing a key: a number too large for a double must
// still read as a large number, never as 0, and must match no stored answer.
TEST(ReadAnswerNumber, NumbersBeyondAnyFloatReadLarge)
{
    // A run of 400 nines is beyond any double. The test only demands that it reads above 1e38 and
    // matches no stored answer.
    for (size_t digits : {40u, 400u}) {
        const std::string text(digits, '9');
        const double value = ReadAnswerNumber(text);
        EXPECT_GT(value, 1e38) << digits << " digits";
        EXPECT_FALSE(MatchesStored(value, 0.0f)) << digits << " digits";
        EXPECT_FALSE(MatchesStored(value, 12.0f)) << digits << " digits";
    }
    // A value too small for a double must read below 1e-300. Leading zeros add nothing, and
    // trailing zeros still make the number large.
    EXPECT_LT(ReadAnswerNumber("0." + std::string(400, '0') + "1"), 1e-300);
    EXPECT_GT(ReadAnswerNumber(std::string(400, '0') + "1" + std::string(400, '0')), 1e38);
}

// Questions in the set, then misses, then the expected text.
struct ScoreCase {
    int questions, misses;
    const char* text;
};

class ScoreTextTest : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(ScoreTextTest, CirclesBeforeCrosses)
{
    EXPECT_EQ(ScoreText(GetParam().questions, GetParam().misses), GetParam().text);
}

// The circles are the questions minus the misses, and there are never fewer than zero: 8 and 3
// give five circles and three crosses, while 3 and 5 give five crosses and no circle. The count in
// parentheses is always the number of questions.
INSTANTIATE_TEST_SUITE_P(Counts, ScoreTextTest,
                         ::testing::Values(ScoreCase{8, 3, "出題数(8) ○○○○○×××"}, ScoreCase{5, 1, "出題数(5) ○○○○×"},
                                           ScoreCase{6, 1, "出題数(6) ○○○○○×"}, ScoreCase{10, 10, "出題数(10) ××××××××××"},
                                           ScoreCase{3, 5, "出題数(3) ×××××"}, ScoreCase{1, 1, "出題数(1) ×"},
                                           ScoreCase{12, 2, "出題数(12) ○○○○○○○○○○××"}));

}  // namespace
}  // namespace mirute
