#pragma once
// Every problem the levels can generate, made by the generator itself from
// scripted draws.
#include <algorithm>
#include <utility>
#include <vector>

#include "problems/GenerateProblem.h"
#include "tests/support/ProblemLevels.h"
#include "tests/support/FakeRandom.h"

namespace mirute::test {

// The problem the generator makes from these drawn numbers.
inline GeneratedProblem Generated(int level, int a, int b, int k, int u)
{
    FakeRandom random;
    for (double x : Script(RulesOf(level), a, b, k, u)) random.script.push_back(x);
    return GenerateProblem(level, 1, QuestionTable{}, random);
}

// Every problem a level can generate, through the generator itself: each
// candidate its rules let pass, with every remainder it can draw.
template <typename Visit>
long EveryProblem(const LevelRules& rules, Visit visit)
{
    long count = 0;
    for (int a = rules.aBase; a < rules.aBase + rules.aCount; ++a) {
        for (int b = rules.bBase; b < rules.bBase + rules.bCount; ++b) {
            std::vector<std::pair<int, int>> draws;   // (k, U(b))
            if (rules.remainder == Rem::None) draws.push_back({6, 0});
            else if (rules.remainder == Rem::AtLeastOne)
                for (int u = 0; u < b; ++u) draws.push_back({6, u});
            else {
                draws.push_back({6, 0});
                for (int u = 1; u < b; ++u) draws.push_back({1, u});
            }
            for (const auto& [k, u] : draws) {
                const int r = rules.remainder == Rem::AtLeastOne ? (u == 0 ? std::min(3, b - 1) : u)
                              : k <= 5                          ? u
                                                                : 0;
                if (Redrawn(rules.level, a, b, a * b + r)) continue;
                ++count;
                visit(Generated(rules.level, a, b, k, u));
            }
        }
    }
    return count;
}

}  // namespace mirute::test
