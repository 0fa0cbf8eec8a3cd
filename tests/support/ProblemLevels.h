#pragma once
// The level rules as the tests know them, written independently of the
// generator so that the two can be checked against each other.
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/FakeRandom.h"

namespace mirute::test {

enum class Rem { None, AtLeastOne, OneTimeInNine };

struct LevelRules {
    int level;
    int scale;
    int aBase, aCount;
    int bBase, bCount;
    Rem remainder;
    int window;             // earlier questions that may not share the quotient
    double roughShare;  // share of candidates that pass, as a rounded figure
    const char* instruction;
    int pointSize;
};

inline const std::vector<LevelRules>& Levels()
{
    static const std::vector<LevelRules> levels = {
        {1, 10, 11, 8, 2, 8, Rem::None, 6, 0.59, "次の計算をしましょう。", 24},
        {2, 10, 111, 889, 2, 8, Rem::None, 27, 0.11, "次の計算をしましょう。", 24},
        {3, 10, 1, 9, 1, 8, Rem::None, 1, 0.59, "次の計算をしましょう。", 24},
        {4, 10, 11, 88, 12, 28, Rem::None, 27, 0.29, "次の計算をしましょう。", 24},
        {5, 10, 11, 88, 2, 40, Rem::AtLeastOne, 27, 0.43, "小数第１位まで求め、あまりを出します。", 24},
        {6, 100, 111, 888, 2, 97, Rem::None, 27, 0.008, "次の計算をしましょう。", 24},
        {8, 10, 111, 988, 2, 97, Rem::OneTimeInNine, 27, 0.056, "わり切れないときは、小数第１位まで求め、あまりを出す。", 18},
        {9, 1, 11, 88, 2, 7, Rem::OneTimeInNine, 27, 1.00, "わり切れないときは、あまりを出しましょう。", 18},
        {10, 1, 11, 88, 12, 87, Rem::OneTimeInNine, 27, 0.16, "わり切れないときは、あまりを出しましょう。", 18},
    };
    return levels;
}

inline bool Redrawn(int level, int a, int b, int t)
{
    switch (level) {
    case 1: return t > 99 || t % 10 == 0;
    case 2: return t > 999 || t % 10 == 0;
    case 3: return t < 10 || t % 10 == 0;
    case 4: return t > 999 || t % 10 == 0;
    case 5: return t > 999 || b % 10 == 0 || t % 10 == 0;
    case 6: return a % 10 == 0 || b % 10 == 0 || t % 100 != 0;
    case 8: return t > 2999;
    default: return t > 999;   // 9 and 10
    }
}

// The exact decimal a / scale as text, e.g. 525 and 100 give "5.25".
inline std::string Decimal(int value, int scale)
{
    if (scale == 1) return std::to_string(value);
    std::string frac = std::to_string(value % scale);
    while (frac.size() < (scale == 100 ? 2u : 1u)) frac = "0" + frac;
    return std::to_string(value / scale) + "." + frac;
}

// The numbers that make the generator draw this candidate, in draw order.
// k is 1..9 for the levels that draw it; r is the drawn U(b) value.
inline std::vector<double> Script(const LevelRules& rules, int a, int b, int k = 6, int u = 0)
{
    std::vector<double> numbers = {FakeRandom::For(a - rules.aBase, rules.aCount),
                                   FakeRandom::For(b - rules.bBase, rules.bCount)};
    if (rules.remainder == Rem::OneTimeInNine) numbers.push_back(FakeRandom::For(k - 1, 9));
    if (rules.remainder == Rem::AtLeastOne || (rules.remainder == Rem::OneTimeInNine && k <= 5))
        numbers.push_back(FakeRandom::For(u, b));
    return numbers;
}

inline const LevelRules& RulesOf(int level)
{
    for (const LevelRules& rules : Levels())
        if (rules.level == level) return rules;
    throw std::invalid_argument("no such level");
}

}  // namespace mirute::test
