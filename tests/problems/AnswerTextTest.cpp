/*
 * Checks the text forms of answers. RightAnswerText must write the whole equation from a problem's
 * scaled whole numbers, adding "あまり" and the remainder only where the remainder is above 0.
 * DecimalText must turn a value times its scale into the decimal as typed, with no trailing zeros.
 */
#include <gtest/gtest.h>

#include "problems/AnswerText.h"

namespace mirute {
namespace {

// Builds a problem from the quotient times the scale, the divisor and the remainder times the
// scale, deriving the dividend as a * b + r; Problem(18, 4, 0, 10) gives 72, which the expected
// text reads as 7.2.
GeneratedProblem Problem(int a, int b, int r, int scale)
{
    GeneratedProblem p;
    p.QuotientTimesScale = a;
    p.Divisor = b;
    p.RemainderTimesScale = r;
    p.DividendTimesScale = a * b + r;
    p.Scale = scale;
    return p;
}

TEST(AnswerTextTest, EachShapeOfAnswer)
{
    struct Case {
        const char* shape;
        GeneratedProblem problem;
        const char* text;
    };
    const Case cases[] = {
        {"tenths", Problem(18, 4, 0, 10), "7.2 ÷ 4 = 1.8"},
        {"tenths, two-digit divisor", Problem(28, 34, 0, 10), "95.2 ÷ 34 = 2.8"},
        {"hundredths", Problem(525, 4, 0, 100), "21 ÷ 4 = 5.25"},
        {"hundredths with a tenths digit 0", Problem(205, 20, 0, 100), "41 ÷ 20 = 2.05"},
        {"whole with remainder", Problem(78, 3, 2, 1), "236 ÷ 3 = 78 あまり 2"},
        {"whole with a two-digit remainder", Problem(23, 36, 29, 1), "857 ÷ 36 = 23 あまり 29"},
        {"whole without remainder", Problem(45, 7, 0, 1), "315 ÷ 7 = 45"},
        {"tenths with remainder", Problem(28, 3, 2, 10), "8.6 ÷ 3 = 2.8 あまり 0.2"},
        {"tenths with a remainder of one or more", Problem(213, 14, 15, 10), "299.7 ÷ 14 = 21.3 あまり 1.5"},
        {"tenths with a whole remainder", Problem(213, 14, 10, 10), "299.2 ÷ 14 = 21.3 あまり 1"},
        {"remainder 0 in a level with remainders", Problem(125, 2, 0, 10), "25 ÷ 2 = 12.5"},
        {"whole quotient at scale 10", Problem(150, 7, 3, 10), "105.3 ÷ 7 = 15 あまり 0.3"},
    };
    for (const Case& c : cases) EXPECT_EQ(RightAnswerText(c.problem), c.text) << c.shape;
}

TEST(AnswerTextTest, DecimalsAreWrittenAsTheyAreTyped)
{
    struct Case {
        int value, scale;
        const char* text;
    };
    // Zeros after the point are dropped, so 2100 at scale 100 reads 21 and 520 reads 5.2, while 5
    // at scale 100 reads 0.05.
    for (Case c : {Case{0, 10, "0"}, Case{9, 10, "0.9"}, Case{1098, 10, "109.8"}, Case{2100, 100, "21"},
                   Case{520, 100, "5.2"}, Case{5, 100, "0.05"}, Case{2999, 1, "2999"}}) {
        EXPECT_EQ(DecimalText(c.value, c.scale), c.text) << c.value << " / " << c.scale;
    }
}

}  // namespace
}  // namespace mirute
