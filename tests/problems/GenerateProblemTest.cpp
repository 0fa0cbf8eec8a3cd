/*
 * Tests GenerateProblem by feeding it scripted draws from FakeRandom, built by Script from a
 * level's rules and chosen numbers, and checking both the problem returned and how many draws were
 * left unread. A value pushed after an accepted candidate must stay unread, and a fallback after a
 * redrawn candidate must be read in full, so the leftover count shows each accept or redraw
 * decision. Worked examples pin exact texts and floats, an enumeration weighs every candidate of
 * each level against test::Redrawn, seeded runs check ranges and edges, and the last tests cover
 * the no-repeat window and bad input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>

#include "problems/GenerateProblem.h"
#include "tests/support/ProblemLevels.h"
#include "tests/support/FakeRandom.h"

namespace mirute {
namespace {

using test::Decimal;
using test::FakeRandom;
using test::LevelRules;
using test::Levels;
using test::Rem;
using test::Script;
using test::RulesOf;

// strtof gives the float nearest the decimal text, the value a quotient written "21.3" is expected
// to hold exactly.
float NearestFloat(const std::string& decimal) { return std::strtof(decimal.c_str(), nullptr); }

// Checks the text fields against the whole numbers: the dividend text must
// be t / Scale written exactly, without a trailing ".0".
void ExpectTextsMatchNumbers(const GeneratedProblem& p)
{
    const std::string& d = p.DividendText;
    const size_t point = d.find('.');
    std::string digits = d;
    int fraction = 0;
    // A point allows exactly one digit after it, and that digit may not be 0, so "298.7" passes
    // and "21.0" would not.
    if (point != std::string::npos) {
        digits.erase(point, 1);
        fraction = static_cast<int>(d.size() - point - 1);
        EXPECT_EQ(fraction, 1) << d;
        EXPECT_NE(d.back(), '0') << d;
    }
    ASSERT_FALSE(digits.empty());
    EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos) << d;
    // A leading 0 is rejected unless the digits are a single character.
    EXPECT_TRUE(digits.size() == 1 || digits[0] != '0') << d;
    // The digits are rescaled back to DividendTimesScale: "298.7" gives 2987 * 10 / 10 = 2987, and
    // "21" at scale 100 gives 21 * 100 / 1 = 2100.
    EXPECT_EQ(std::stol(digits) * p.Scale / (fraction ? 10 : 1), p.DividendTimesScale) << d;
    EXPECT_EQ(p.ExpressionText, d + " ÷ " + std::to_string(p.Divisor) + " =");
}

// --- worked examples, driven by scripted numbers ---

struct Example {
    // a is the quotient times the scale and b the divisor; k and u are the further draws Script
    // takes for levels with remainders, and the three texts are what the problem must show.
    int level, a, b, k, u;
    const char* expression;
    const char* quotient;
    const char* remainder;
};

TEST(GenerateProblem, WorkedExamplesGiveExactTextsAndFloats)
{
    const Example examples[] = {
        {1, 12, 3, 0, 0, "3.6 ÷ 3 =", "1.2", "0"},
        {2, 123, 6, 0, 0, "73.8 ÷ 6 =", "12.3", "0"},
        {3, 9, 7, 0, 0, "6.3 ÷ 7 =", "0.9", "0"},
        {4, 28, 34, 0, 0, "95.2 ÷ 34 =", "2.8", "0"},
        {5, 28, 3, 0, 2, "8.6 ÷ 3 =", "2.8", "0.2"},
        {6, 525, 4, 0, 0, "21 ÷ 4 =", "5.25", "0"},
        {8, 213, 14, 1, 5, "298.7 ÷ 14 =", "21.3", "0.5"},
        {8, 125, 2, 6, 0, "25 ÷ 2 =", "12.5", "0"},    // no remainder drawn
        {8, 125, 2, 5, 0, "25 ÷ 2 =", "12.5", "0"},    // remainder drawn, and it is 0
        {8, 150, 3, 9, 0, "45 ÷ 3 =", "15", "0"},      // whole quotient
        {9, 78, 3, 1, 2, "236 ÷ 3 =", "78", "2"},
        {10, 23, 36, 3, 29, "857 ÷ 36 =", "23", "29"},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.expression);
        const LevelRules& rules = RulesOf(e.level);
        FakeRandom random;
        for (double x : Script(rules, e.a, e.b, e.k, e.u)) random.script.push_back(x);
        // The sentinel after the script shows that the generator drew exactly the scripted values,
        // neither redrawing nor reading more.
        random.script.push_back(0.5);   // must stay unread
        QuestionTable questions{};
        const GeneratedProblem p = GenerateProblem(e.level, 1, questions, random);
        EXPECT_EQ(random.script.size(), 1u);
        EXPECT_EQ(p.ExpressionText, e.expression);
        // Quotient and Remainder must be the floats nearest the decimal texts, compared exactly.
        EXPECT_EQ(p.Quotient, NearestFloat(e.quotient));
        EXPECT_EQ(p.Remainder, NearestFloat(e.remainder));
        EXPECT_EQ(p.Scale, rules.scale);
        EXPECT_EQ(p.QuotientTimesScale, e.a);
        EXPECT_EQ(p.Divisor, e.b);
        EXPECT_EQ(p.Instruction, rules.instruction);
        EXPECT_EQ(p.InstructionPointSize, rules.pointSize);
        ExpectTextsMatchNumbers(p);
    }
    // The stored quotient is what dividing in single precision gives.
    FakeRandom random;
    // Level 1 with 12 and 3 must store 12.0f / 10.0f, the single-precision division, compared
    // exactly on the next line.
    for (double x : Script(RulesOf(1), 12, 3)) random.script.push_back(x);
    EXPECT_EQ(GenerateProblem(1, 1, QuestionTable{}, random).Quotient, 12.0f / 10.0f);
}

// At level 5 a draw of u = 0 gives remainder min(3, b - 1), so b = 2 gives 1, b = 3 gives 2 and b
// = 41 gives 3, while any other u is kept as the remainder.
TEST(GenerateProblem, LevelFiveRemainderZeroBecomesThreeThenStaysBelowTheDivisor)
{
    struct Case { int b, u, r; };
    const Case cases[] = {{2, 0, 1}, {2, 1, 1}, {3, 0, 2}, {3, 1, 1}, {3, 2, 2},
                          {4, 0, 3}, {5, 0, 3}, {5, 4, 4}, {41, 0, 3}, {41, 40, 40}};
    for (const Case& c : cases) {
        FakeRandom random;
        for (double x : Script(RulesOf(5), 11, c.b, 0, c.u)) random.script.push_back(x);
        random.script.push_back(0.5);
        const GeneratedProblem p = GenerateProblem(5, 1, QuestionTable{}, random);
        EXPECT_EQ(random.script.size(), 1u) << "b=" << c.b << " U(b)=" << c.u;
        EXPECT_EQ(p.RemainderTimesScale, c.r) << "b=" << c.b << " U(b)=" << c.u;
    }
}

// At levels 8 to 10 a k of 1 to 5 takes the scripted u = 1 as remainder and a k of 6 to 9 leaves
// it 0; b is one above the smallest divisor so that u = 1 stays below it.
TEST(GenerateProblem, RemainderIsDrawnOnlyForKOneToFive)
{
    for (int level : {8, 9, 10}) {
        const LevelRules& rules = RulesOf(level);
        const int a = level == 8 ? 111 : 11, b = rules.bBase + 1;
        for (int k = 1; k <= 9; ++k) {
            FakeRandom random;
            for (double x : Script(rules, a, b, k, 1)) random.script.push_back(x);
            random.script.push_back(0.5);
            const GeneratedProblem p = GenerateProblem(level, 1, QuestionTable{}, random);
            EXPECT_EQ(random.script.size(), 1u) << "level " << level << " k=" << k;
            EXPECT_EQ(p.RemainderTimesScale, k <= 5 ? 1 : 0) << "level " << level << " k=" << k;
        }
    }
}

// --- every candidate of every level, enumerated ---

// Feeds each possible candidate (with k folded into "r drawn" or not, and
// weighted by its probability) followed by the level's worked example. The
// candidate passed when the example's numbers are left unread.
struct Enumeration {
    // Sum of the weights of the candidates that passed, which is the chance that one draw is
    // accepted at the first try.
    double passShare = 0.0;
    long candidates = 0;
    long wrongVerdicts = 0;     // passed or failed against the rules
    long wrongProblems = 0;     // passed, but fields not those of the candidate
    std::string firstFault;
};

// Runs every candidate of the level once with its weight: 1 / (aCount * bCount) for each pair of a
// and b, split further over the remainder draws. A candidate passed when exactly the fallback is
// left; when it was redrawn, the fallback must have been read in full.
Enumeration EnumerateLevel(const LevelRules& rules, const std::vector<double>& fallback)
{
    Enumeration result;
    FakeRandom random;
    const QuestionTable questions{};
    auto run = [&](int a, int b, int k, int u, int r, double weight) {
        ++result.candidates;
        random.script.clear();
        for (double x : Script(rules, a, b, k, u)) random.script.push_back(x);
        for (double x : fallback) random.script.push_back(x);
        const GeneratedProblem p = GenerateProblem(rules.level, 1, questions, random);
        const int t = a * b + r;
        const bool passed = random.script.size() == fallback.size();
        // t is the dividend times the scale; the verdict is judged against test::Redrawn for the
        // same a, b and t.
        const bool expected = !test::Redrawn(rules.level, a, b, t);
        std::ostringstream where;
        where << "a=" << a << " b=" << b << " k=" << k << " r=" << r << ": ";
        // A verdict is wrong if it disagrees with the rules, or if a redrawn candidate left part
        // of the fallback unread, meaning the fallback was not accepted as scripted.
        if (passed != expected || (!passed && !random.script.empty())) {
            if (result.firstFault.empty()) result.firstFault = where.str() + (passed ? "passed" : "redrawn");
            ++result.wrongVerdicts;
        }
        if (!passed) return;
        result.passShare += weight;
        // An accepted candidate must come back with its own numbers and with floats nearest its
        // decimal texts.
        if (p.QuotientTimesScale != a || p.Divisor != b || p.RemainderTimesScale != r ||
            p.DividendTimesScale != t || p.Quotient != NearestFloat(Decimal(a, rules.scale)) ||
            p.Remainder != NearestFloat(Decimal(r, rules.scale))) {
            if (result.firstFault.empty()) result.firstFault = where.str() + p.ExpressionText;
            ++result.wrongProblems;
        }
    };
    for (int a = rules.aBase; a < rules.aBase + rules.aCount; ++a) {
        for (int b = rules.bBase; b < rules.bBase + rules.bCount; ++b) {
            const double ab = 1.0 / (rules.aCount * rules.bCount);
            switch (rules.remainder) {
            case Rem::None:
                run(a, b, 0, 0, 0, ab);
                break;
            // Each u of 0 to b - 1 has weight 1 / b of the pair; u = 0 gives remainder min(3, b -
            // 1), so no candidate here has remainder 0.
            case Rem::AtLeastOne:
                for (int u = 0; u < b; ++u) {
                    const int r = u == 0 ? std::min(3, b - 1) : u;
                    run(a, b, 0, u, r, ab / b);
                }
                break;
            case Rem::OneTimeInNine:
                // k = 6 stands for the four draws of k from 6 to 9, which give no remainder; k = 1
                // stands for the five draws from 1 to 5, each split over the b values of u. For b
                // = 3 each remainder gets 5 / 27 of the pair.
                run(a, b, 6, 0, 0, ab * 4 / 9);
                for (int u = 0; u < b; ++u) run(a, b, 1, u, u, ab * 5 / 9 / b);
                break;
            }
        }
    }
    return result;
}

TEST(GenerateProblem, EveryCandidateIsJudgedByItsLevelRulesAndPassesAtTheExpectedShare)
{
    // Worked examples from above serve as the candidate that ends each run.
    const std::pair<int, std::vector<double>> fallbacks[] = {
        {1, Script(RulesOf(1), 12, 3)}, {2, Script(RulesOf(2), 123, 6)}, {3, Script(RulesOf(3), 9, 7)},
        {4, Script(RulesOf(4), 28, 34)}, {5, Script(RulesOf(5), 28, 3, 0, 2)}, {6, Script(RulesOf(6), 525, 4)},
        {8, Script(RulesOf(8), 213, 14, 1, 5)}, {9, Script(RulesOf(9), 78, 3, 1, 2)},
        {10, Script(RulesOf(10), 23, 36, 3, 29)},
    };
    // Each level runs with its own worked example as fallback; level 7 is absent because
    // GenerateProblem treats 7 as an unknown level.
    for (const auto& [level, fallback] : fallbacks) {
        const LevelRules& rules = RulesOf(level);
        const Enumeration e = EnumerateLevel(rules, fallback);
        // The trace names the first wrong candidate, so a failure points at its a, b, k and r.
        SCOPED_TRACE("level " + std::to_string(level) + " " + e.firstFault);
        EXPECT_EQ(e.wrongVerdicts, 0) << "of " << e.candidates;
        EXPECT_EQ(e.wrongProblems, 0);
        // The expected figures are rounded; 5 % of the figure allows for
        // that but not for a range or condition that is off.
        EXPECT_NEAR(e.passShare, rules.roughShare, rules.roughShare * 0.05);
        std::printf("level %2d: %.4f %% of candidates pass\n", level, 100.0 * e.passShare);
    }
}

// --- seeded sets of questions ---

TEST(GenerateProblem, SeededSetsKeepEveryRuleAndReachTheEdges)
{
    constexpr int Sets = 100, QuestionsPerSet = 30;   // past question 28
    // Each level runs 100 sets of 30 questions, each set on a fresh table, with the random seeded
    // from the level number.
    for (const LevelRules& rules : Levels()) {
        SCOPED_TRACE("level " + std::to_string(rules.level));
        FakeRandom random(static_cast<unsigned>(1000 + rules.level));
        std::set<int> divisors, remaindersOfB2, remaindersOfB3;
        bool aEndsIn0 = false, wholeQuotient = false, wholeDividend = false, zeroRemainder = false, someRemainder = false;
        for (int set = 0; set < Sets; ++set) {
            QuestionTable questions{};
            for (int q = 1; q <= QuestionsPerSet; ++q) {
                const GeneratedProblem p = GenerateProblem(rules.level, q, questions, random);
                const int a = p.QuotientTimesScale, b = p.Divisor, r = p.RemainderTimesScale;
                ASSERT_GE(a, rules.aBase);
                ASSERT_LT(a, rules.aBase + rules.aCount);
                ASSERT_GE(b, rules.bBase);
                ASSERT_LT(b, rules.bBase + rules.bCount);
                ASSERT_GE(r, 0);
                ASSERT_LT(r, b);
                ASSERT_EQ(p.DividendTimesScale, a * b + r);
                ASSERT_FALSE(test::Redrawn(rules.level, a, b, p.DividendTimesScale)) << p.ExpressionText;
                ASSERT_EQ(p.Quotient, NearestFloat(Decimal(a, rules.scale)));
                ASSERT_EQ(p.Remainder, NearestFloat(Decimal(r, rules.scale)));
                // Each quotient must differ from those of the window of questions before it,
                // starting at question 1, so question 1 compares with none.
                for (int i = std::max(1, q - rules.window); i < q; ++i)
                    ASSERT_NE(questions[i].RightQuotient, p.Quotient) << "q=" << q << " i=" << i;
                ExpectTextsMatchNumbers(p);
                // The answers go into the table so that later questions of the set see them in the
                // window.
                questions[q].RightQuotient = p.Quotient;
                questions[q].RightRemainder = p.Remainder;

                // These gather which divisors, remainders and shapes occurred, to check below that
                // the draws reach each edge of the level.
                divisors.insert(b);
                if (b == 2) remaindersOfB2.insert(r);
                if (b == 3) remaindersOfB3.insert(r);
                aEndsIn0 |= a % 10 == 0;
                wholeQuotient |= a % rules.scale == 0;
                wholeDividend |= p.DividendTimesScale % rules.scale == 0;
                (r == 0 ? zeroRemainder : someRemainder) = true;
            }
        }
        // Level 5 never gives remainder 0 and reaches both remainders of 3; level 6 never has a
        // hundredths digit or divisor ending in 0; levels 8 to 10 reach both zero and nonzero
        // remainders; the other levels have none.
        switch (rules.level) {
        case 5:
            EXPECT_EQ(remaindersOfB2, (std::set<int>{1}));
            EXPECT_EQ(remaindersOfB3, (std::set<int>{1, 2}));
            EXPECT_FALSE(zeroRemainder);
            EXPECT_EQ(divisors.size(), 36u);   // 2..41 without 10, 20, 30, 40
            break;
        case 6:
            EXPECT_FALSE(aEndsIn0);   // the hundredths digit is never 0
            EXPECT_EQ(std::count_if(divisors.begin(), divisors.end(), [](int b) { return b % 10 == 0; }), 0);
            EXPECT_FALSE(someRemainder);
            break;
        case 8:
            EXPECT_TRUE(wholeQuotient);
            EXPECT_TRUE(wholeDividend);
            EXPECT_TRUE(zeroRemainder);
            EXPECT_TRUE(someRemainder);
            break;
        case 9:
        case 10:
            EXPECT_TRUE(zeroRemainder);
            EXPECT_TRUE(someRemainder);
            break;
        default:
            EXPECT_FALSE(someRemainder);
        }
    }
}

// --- no-repeat window ---

struct RepeatCase {
    int level, q, heldBy;   // heldBy: the earlier question holding the same quotient
    bool repeatAllowed;
};

// The repeat pair is drawn first; if question heldBy lies in the window before question q, its
// quotient is refused and the fresh pair is taken. At level 1 question 7 still sees question 1 and
// question 8 does not, at level 2 the bound falls between 28 and 29, and at level 3 only the
// question just before counts.
TEST(GenerateProblem, NoRepeatWindowPerLevel)
{
    struct Pair { int level, repeatA, repeatB, freshA, freshB; };
    const Pair pairs[] = {{1, 12, 3, 11, 2}, {2, 123, 6, 111, 2}, {3, 9, 7, 3, 4}};
    const RepeatCase cases[] = {
        {1, 8, 1, true}, {1, 7, 1, false}, {1, 2, 1, false}, {1, 8, 2, false},
        {3, 3, 1, true}, {3, 3, 2, false}, {3, 40, 39, false}, {3, 40, 38, true},
        {2, 28, 1, false}, {2, 29, 1, true}, {2, 29, 2, false}, {2, 99, 98, false},
    };
    for (const RepeatCase& c : cases) {
        // Each case's level must appear in pairs, since the found element is dereferenced.
        const Pair& pair = *std::find_if(std::begin(pairs), std::end(pairs),
                                         [&](const Pair& p) { return p.level == c.level; });
        const LevelRules& rules = RulesOf(c.level);
        const float repeated = NearestFloat(Decimal(pair.repeatA, rules.scale));
        QuestionTable questions{};
        questions[c.heldBy].RightQuotient = repeated;
        FakeRandom random;
        for (double x : Script(rules, pair.repeatA, pair.repeatB)) random.script.push_back(x);
        for (double x : Script(rules, pair.freshA, pair.freshB)) random.script.push_back(x);
        const GeneratedProblem p = GenerateProblem(c.level, c.q, questions, random);
        EXPECT_EQ(p.QuotientTimesScale, c.repeatAllowed ? pair.repeatA : pair.freshA)
            << "level " << c.level << " question " << c.q << " against question " << c.heldBy;
    }
}

// Question 1 has no earlier question, so even a table holding its quotient in every entry must
// leave the sentinel unread.
TEST(GenerateProblem, FirstQuestionIsNeverRedrawnForRepetition)
{
    for (int level : {1, 2, 3}) {
        const LevelRules& rules = RulesOf(level);
        const int a = level == 1 ? 12 : level == 2 ? 123 : 9;
        const int b = level == 1 ? 3 : level == 2 ? 6 : 7;
        QuestionTable questions{};
        for (QuestionRecord& question : questions) question.RightQuotient = NearestFloat(Decimal(a, rules.scale));   // a stale table everywhere
        FakeRandom random;
        for (double x : Script(rules, a, b)) random.script.push_back(x);
        random.script.push_back(0.5);
        GenerateProblem(level, 1, questions, random);
        EXPECT_EQ(random.script.size(), 1u) << "level " << level;
    }
}

#ifdef NDEBUG
// Release builds do not stop on these; they must stay inside the table.
TEST(GenerateProblem, QuestionPastTheTableStillComparesOnlyQuestionsInIt)
{
    const LevelRules& rules = RulesOf(2);
    QuestionTable questions{};
    // Question 99 holds 12.3, the level 2 quotient for 123; question 100 must still compare with
    // it and take the fresh pair.
    questions[99].RightQuotient = 12.3f;
    FakeRandom random;
    for (double x : Script(rules, 123, 6)) random.script.push_back(x);
    for (double x : Script(rules, 111, 2)) random.script.push_back(x);
    EXPECT_EQ(GenerateProblem(2, 100, questions, random).QuotientTimesScale, 111);
}

// Release builds take level 7 as level 1, so the level 1 script gives 3.6 ÷ 3.
TEST(GenerateProblem, UnknownLevelGivesALevelOneProblem)
{
    FakeRandom random;
    for (double x : Script(RulesOf(1), 12, 3)) random.script.push_back(x);
    EXPECT_EQ(GenerateProblem(7, 1, QuestionTable{}, random).ExpressionText, "3.6 ÷ 3 =");
}
#else
// Debug builds abort with these messages for level 7 and for question 100.
TEST(GenerateProblemDeathTest, DebugBuildStopsOnABadLevelOrQuestion)
{
    FakeRandom random;
    EXPECT_DEATH(GenerateProblem(7, 1, QuestionTable{}, random), "unknown level");
    EXPECT_DEATH(GenerateProblem(1, 100, QuestionTable{}, random), "IsQuestionInTable");
}
#endif

}  // namespace
}  // namespace mirute
