#pragma once
#include <random>

#include "core/RandomSource.h"

namespace mirute {

class SeededRandom : public RandomSource {
public:
    void Seed(int seed) override { engine_.seed(static_cast<std::mt19937::result_type>(seed)); }
    double Next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937 engine_;
};

}  // namespace mirute
