#pragma once
#include <deque>
#include <random>

#include "core/RandomSource.h"

namespace mirute::test {

// Plays back scripted numbers, then falls back to a seeded generator.
class FakeRandom : public RandomSource {
public:
    std::deque<double> script;
    int seeded = -1;

    explicit FakeRandom(unsigned fallbackSeed = 1) : engine_(fallbackSeed) {}
    void Seed(int seed) override { seeded = seed; }
    double Next() override
    {
        if (!script.empty()) {
            double x = script.front();
            script.pop_front();
            return x;
        }
        return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
    }
    // The number that makes U(n) give exactly k.
    static double For(int k, int n) { return (k + 0.5) / n; }

private:
    std::mt19937 engine_;
};

}  // namespace mirute::test
