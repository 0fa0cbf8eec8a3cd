#include "problems/GenerateProblem.h"

#include "problems/AnswerText.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <string>

namespace mirute {
namespace {

enum class RemainderRule {
    None,          // r = 0, no draw
    AtLeastOne,    // r = U(b); 0 becomes 3; then at most b - 1
    OneTimeInNine  // k = 1 + U(9); r = U(b) when k <= 5, else 0
};

// One level's operand ranges, redraw conditions and texts. A candidate is
// redrawn when any condition in its row holds.
struct LevelRule {
    int level;
    int scale;
    int aBase, aCount;   // a = aBase + U(aCount)
    int bBase, bCount;   // b = bBase + U(bCount)
    RemainderRule remainder;
    int tMin, tMax;      // redrawn when t < tMin or t > tMax
    bool rejectTEndsIn0;
    bool rejectBEndsIn0;
    bool rejectAEndsIn0;
    bool needTMultipleOf100;
    int repeatWindow;    // earlier questions compared for a repeated quotient
    const char* instruction;
    int instructionPointSize;
};

constexpr const char* Calculate = "次の計算をしましょう。";
constexpr const char* TenthsWithRemainder = "小数第１位まで求め、あまりを出します。";
constexpr const char* Mixed = "わり切れないときは、小数第１位まで求め、あまりを出す。";
constexpr const char* Review = "わり切れないときは、あまりを出しましょう。";

// Level 3 compares with the previous question only, at every question: its
// eight possible quotients would soon all be excluded by a wider window.
constexpr LevelRule Rules[] = {
    {1, 10, 11, 8, 2, 8, RemainderRule::None, 0, 99, true, false, false, false, 6, Calculate, 24},
    {2, 10, 111, 889, 2, 8, RemainderRule::None, 0, 999, true, false, false, false, 27, Calculate, 24},
    {3, 10, 1, 9, 1, 8, RemainderRule::None, 10, INT_MAX, true, false, false, false, 1, Calculate, 24},
    {4, 10, 11, 88, 12, 28, RemainderRule::None, 0, 999, true, false, false, false, 27, Calculate, 24},
    {5, 10, 11, 88, 2, 40, RemainderRule::AtLeastOne, 0, 999, true, true, false, false, 27, TenthsWithRemainder, 24},
    {6, 100, 111, 888, 2, 97, RemainderRule::None, 0, INT_MAX, false, true, true, true, 27, Calculate, 24},
    {8, 10, 111, 988, 2, 97, RemainderRule::OneTimeInNine, 0, 2999, false, false, false, false, 27, Mixed, 18},
    {9, 1, 11, 88, 2, 7, RemainderRule::OneTimeInNine, 0, 999, false, false, false, false, 27, Review, 18},
    {10, 1, 11, 88, 12, 87, RemainderRule::OneTimeInNine, 0, 999, false, false, false, false, 27, Review, 18},
};

const LevelRule& RuleFor(int level)
{
    for (const LevelRule& rule : Rules) {
        if (rule.level == level) return rule;
    }
    // Only the nine levels are ever set; anything else gets level 1's
    // problems rather than undefined behaviour.
    assert(!"GenerateProblem: unknown level");
    return Rules[0];
}

struct Candidate {
    int a = 0, b = 0, r = 0, t = 0;
};

Candidate Draw(const LevelRule& rule, RandomSource& random)
{
    Candidate c;
    c.a = rule.aBase + UniformWhole(random, rule.aCount);
    c.b = rule.bBase + UniformWhole(random, rule.bCount);
    switch (rule.remainder) {
    case RemainderRule::None:
        break;
    case RemainderRule::AtLeastOne:
        c.r = UniformWhole(random, c.b);
        if (c.r == 0) c.r = 3;
        if (c.r >= c.b) c.r = c.b - 1;
        break;
    case RemainderRule::OneTimeInNine: {
        const int k = 1 + UniformWhole(random, 9);
        if (k <= 5) c.r = UniformWhole(random, c.b);
        break;
    }
    }
    c.t = c.a * c.b + c.r;
    return c;
}

bool Redrawn(const LevelRule& rule, const Candidate& c)
{
    return c.t < rule.tMin || c.t > rule.tMax || (rule.rejectTEndsIn0 && c.t % 10 == 0) ||
           (rule.rejectBEndsIn0 && c.b % 10 == 0) || (rule.rejectAEndsIn0 && c.a % 10 == 0) ||
           (rule.needTMultipleOf100 && c.t % 100 != 0);
}

// a, r and Scale are exact in a float and IEEE division rounds correctly,
// so this is the float nearest to the decimal value (12 / 10 for 1.2).
float Scaled(int value, int scale) { return static_cast<float>(value) / static_cast<float>(scale); }

bool RepeatsRecentQuotient(const LevelRule& rule, int q, float quotient, const QuestionTable& questions)
{
    // Only questions 1..99 exist; clamping keeps a stray q inside the table.
    const int first = std::max(1, q - rule.repeatWindow);
    const int last = std::min(q - 1, LastQuestion);
    for (int i = first; i <= last; ++i) {
        if (questions[static_cast<size_t>(i)].RightQuotient == quotient) return true;
    }
    return false;
}

}  // namespace

GeneratedProblem GenerateProblem(int level, int q, const QuestionTable& questions, RandomSource& random)
{
    assert(IsQuestionInTable(q));
    const LevelRule& rule = RuleFor(level);

    Candidate c;
    float quotient = 0.0f;
    for (;;) {
        c = Draw(rule, random);
        if (Redrawn(rule, c)) continue;
        quotient = Scaled(c.a, rule.scale);
        if (RepeatsRecentQuotient(rule, q, quotient, questions)) continue;
        break;
    }

    GeneratedProblem p;
    p.QuotientTimesScale = c.a;
    p.Divisor = c.b;
    p.RemainderTimesScale = c.r;
    p.DividendTimesScale = c.t;
    p.Scale = rule.scale;
    p.Quotient = quotient;
    p.Remainder = Scaled(c.r, rule.scale);
    p.DividendText = DecimalText(c.t, rule.scale);
    p.ExpressionText = p.DividendText + " ÷ " + std::to_string(c.b) + " =";
    p.Instruction = rule.instruction;
    p.InstructionPointSize = rule.instructionPointSize;
    return p;
}

}  // namespace mirute
