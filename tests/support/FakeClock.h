/*
 * A Clock that only moves when a test sets or advances its seconds count; TimeText formats that
 * count as hh:mm:ss, and DateText formats the month, day and year fields.
 */
#pragma once
#include <cmath>
#include <cstdio>
#include <string>

#include "core/Clock.h"

namespace mirute::test {

// A clock that stands still until a test moves it.
class FakeClock : public Clock {
public:
    double seconds = 10 * 3600.0;   // 10:00:00
    int year = 2026, month = 12, day = 13;

    void Set(int h, int m, double s) { seconds = h * 3600.0 + m * 60.0 + s; }
    void Advance(double s) { seconds += s; }

    std::string TimeText() const override
    {
        long whole = static_cast<long>(std::floor(seconds));
        char text[16];
        // Fractions are floored and hours wrap at 24, so 90000.7 seconds shows as 01:00:00, while
        // SecondsSinceMidnight still returns the unwrapped count.
        std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", (whole / 3600) % 24, (whole / 60) % 60, whole % 60);
        return text;
    }
    std::string DateText() const override
    {
        char text[16];
        std::snprintf(text, sizeof text, "%02d-%02d-%04d", month, day, year);
        return text;
    }
    double SecondsSinceMidnight() const override { return seconds; }
};

}  // namespace mirute::test
