/*
 * Works out a problem's right quotient and remainder exactly. It removes the dividend's point and
 * counts the places, scales everything to whole numbers in unsigned 128-bit arithmetic, and turns
 * the results back into ExactDecimal values with DecimalFromDigits.
 */
#include "records/summary/RightAnswer.h"

#include <string>

namespace mirute {
namespace {

using Whole = unsigned __int128;

Whole WholeOf(std::string_view digits)
{
    Whole value = 0;
    for (char c : digits) value = value * 10 + static_cast<unsigned>(c - '0');
    return value;
}

Whole PowerOfTen(int exponent)
{
    Whole value = 1;
    for (int i = 0; i < exponent; ++i) value *= 10;
    return value;
}

std::string DigitsOf(Whole value)
{
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value != 0);
    return digits;
}

int ScalePlaces(int level)
{
    if (level == 6) return 2;
    if (level == 9 || level == 10) return 0;
    return 1;
}

}  // namespace

bool IsLevelNumber(int level)
{
    return (level >= 1 && level <= 6) || level == 8 || level == 9 || level == 10;
}

RightAnswer RightAnswerOf(int level, const ProblemNumbers& problem)
{
    // D = m / 10^k; S = 10^s.
    std::string m(problem.Dividend);
    int k = 0;
    if (const size_t point = m.find('.'); point != std::string::npos) {
        k = static_cast<int>(m.size() - point - 1);
        m.erase(point, 1);
    }
    const int s = ScalePlaces(level);
    const Whole b = WholeOf(problem.Divisor);
    const Whole scaledDividend = WholeOf(m) * PowerOfTen(s);   // S·D·10^k
    // Level 1, dividend 8.6, divisor 3: m is 86, k is 1 and s is 1, so scaledDividend is 860 and a
    // = 860 / 30 = 28, a quotient of 2.8.
    const Whole a = scaledDividend / (PowerOfTen(k) * b);
    // Continuing the example: rest = 860 − 28·3·10 = 20, read with k + s = 2 places as 0.20 and
    // trimmed to 0.2.
    const Whole rest = scaledDividend - a * b * PowerOfTen(k);   // (S·D − a·b)·10^k

    return RightAnswer{DecimalFromDigits(DigitsOf(a), s), DecimalFromDigits(DigitsOf(rest), k + s)};
}

}  // namespace mirute
