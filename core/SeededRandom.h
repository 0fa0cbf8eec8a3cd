#pragma once
#include <random>
#include <string_view>

#include "core/RandomSource.h"

namespace mirute {

// The minute and second digits of "hh:mm:ss" read as one number (0..5959):
// the drill's draws start from the time of day.
inline int SeedFromTimeText(std::string_view timeText)
{
    int seed = 0;
    for (size_t at : {3u, 4u, 6u, 7u}) {
        const char c = at < timeText.size() ? timeText[at] : '0';
        seed = seed * 10 + (c >= '0' && c <= '9' ? c - '0' : 0);
    }
    return seed;
}

class SeededRandom : public RandomSource {
public:
    void Seed(int seed) override { engine_.seed(static_cast<std::mt19937::result_type>(seed)); }
    double Next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937 engine_;
};

}  // namespace mirute
