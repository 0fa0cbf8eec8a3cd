/*
 * Parses a drill problem text "D ÷ b =" into views of its dividend and divisor, after trimming
 * trailing blanks. It refuses malformed numbers, overlong ones and a zero divisor. The returned
 * views point into the caller's text, so that text must outlive them.
 */
#include "records/ProblemText.h"

namespace mirute {
namespace {

// Dividends up to 24 digits and divisors up to 9 keep every product of the
// right answer's whole-number arithmetic below 10^36, inside 128 bits.
constexpr size_t MaxDividendDigits = 24;
constexpr size_t MaxDivisorDigits = 9;

// Empty text fails, so a point at either end of the dividend, as in "5." or ".5", is refused.
bool AllDigits(std::string_view text)
{
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

bool IsZero(std::string_view digits)
{
    for (char c : digits) {
        if (c != '0') return false;
    }
    return true;
}

}  // namespace

std::optional<ProblemNumbers> ReadProblemText(std::string_view text)
{
    static constexpr std::string_view Sign = " ÷ ";
    static constexpr std::string_view Equals = " =";

    const std::string_view trimmed = ProblemWithoutBlank(text);
    if (!trimmed.ends_with(Equals)) return std::nullopt;
    const std::string_view expression = trimmed.substr(0, trimmed.size() - Equals.size());
    const size_t sign = expression.find(Sign);
    if (sign == std::string_view::npos) return std::nullopt;

    ProblemNumbers numbers{expression.substr(0, sign), expression.substr(sign + Sign.size())};
    // Only the first point splits; a second point lands in one half and fails AllDigits.
    const size_t point = numbers.Dividend.find('.');
    const bool dividendOk =
        point == std::string_view::npos
            ? AllDigits(numbers.Dividend)
            : AllDigits(numbers.Dividend.substr(0, point)) && AllDigits(numbers.Dividend.substr(point + 1));
    if (!dividendOk || numbers.Dividend.size() > MaxDividendDigits + 1) return std::nullopt;
    if (!AllDigits(numbers.Divisor) || numbers.Divisor.size() > MaxDivisorDigits) return std::nullopt;
    // A divisor of all zeros such as "000" is refused, even though its digits pass.
    if (IsZero(numbers.Divisor)) return std::nullopt;
    return numbers;
}

std::string_view ProblemWithoutBlank(std::string_view text)
{
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace mirute
