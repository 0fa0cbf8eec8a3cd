/*
 * Checks that the summary's exact reading of typed answers, ReadTypedDecimal, agrees with the
 * drill's reading, ReadAnswerNumber. For each text the exact decimal must print as expected, and
 * rounding it to a double through from_chars must give the drill's number.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "answering/AnswerReading.h"
#include "records/summary/ExactDecimal.h"

namespace mirute {
namespace {

// The exact value rounded to a double the way from_chars rounds.
double NearestDouble(const ExactDecimal& value)
{
    // Text() is assumed to be plain decimal digits that from_chars can parse.
    const std::string text = value.Text();
    double number = 0.0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), number);
    // On result_out_of_range, from_chars leaves number unchanged. So the rounding is chosen here:
    // a whole part of "0" means a value too small, which becomes 0.0, and anything else is too
    // large and becomes infinity.
    if (read.ec == std::errc::result_out_of_range) return value.Whole == "0" ? 0.0 : std::numeric_limits<double>::infinity();
    return number;
}

struct TypedCase {
    const char* text;
    const char* exact;
};

void PrintTo(const TypedCase& c, std::ostream* os)
{
    *os << "\"" << c.text << "\"";
}

class TypedReadingTest : public ::testing::TestWithParam<TypedCase> {};

// The summary reads typed answers exactly; the drill reads them as doubles.
// Both follow one rule, so the exact value rounds to the drill's number.
TEST_P(TypedReadingTest, AgreesWithTheDrill)
{
    const TypedCase& c = GetParam();
    const ExactDecimal exact = ReadTypedDecimal(c.text);
    EXPECT_EQ(exact.Text(), c.exact) << "text: " << c.text;
    // Exact equality of doubles is intended: both readings must round to the very same number.
    EXPECT_EQ(NearestDouble(exact), ReadAnswerNumber(c.text)) << "text: " << c.text;
}

// The cases pin the rule. Reading stops at the first non-digit or at a second point, a lone or
// leading point reads as 0, and leading and trailing zeros are dropped. "..5" gives 0 because the
// second point ends the reading before any digit.
INSTANTIATE_TEST_SUITE_P(
    Texts, TypedReadingTest,
    ::testing::Values(TypedCase{"", "0"}, TypedCase{".", "0"}, TypedCase{"0", "0"}, TypedCase{"12.5", "12.5"},
                      TypedCase{"12.", "12"}, TypedCase{"1.2.3", "1.2"}, TypedCase{"..5", "0"}, TypedCase{".5", "0.5"},
                      TypedCase{"007", "7"}, TypedCase{"0.20", "0.2"}, TypedCase{"000.000", "0"},
                      TypedCase{"12x3", "12"}, TypedCase{"x12", "0"}, TypedCase{"5.25", "5.25"},
                      TypedCase{"123456789012", "123456789012"},
                      // Beyond a double's digits: the exact value keeps them all.
                      TypedCase{"1.20000000000000000000001", "1.20000000000000000000001"},
                      TypedCase{"98765432109876543210.5", "98765432109876543210.5"},
                      TypedCase{"0.0000000000000000000000000000000000000000000000000000000000000000000000000000000"
                                "000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                                "000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                                "000000000000000000000000000000000000000000000000000000000000000000000000000001",
                                "0.0000000000000000000000000000000000000000000000000000000000000000000000000000000"
                                "000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                                "000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                                "000000000000000000000000000000000000000000000000000000000000000000000000000001"}));

}  // namespace
}  // namespace mirute
