#pragma once
#include <cmath>
#include <cstdio>
#include <string>

#include "core/Clock.h"

namespace mirute::soak {

// A clock that jumps when told, starting again from 0 at midnight and
// turning the date over, as the real clock does.
class SoakClock : public Clock {
public:
    double seconds = 8 * 3600.0;   // since midnight, always below a day
    int year = 2026, month = 12, day = 30;

    void Advance(double s)
    {
        seconds += s;
        while (seconds >= Day) {
            seconds -= Day;
            NextDay();
        }
    }

    std::string TimeText() const override
    {
        const long whole = static_cast<long>(std::floor(seconds));
        char text[32];
        std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", whole / 3600, (whole / 60) % 60, whole % 60);
        return text;
    }
    std::string DateText() const override
    {
        char text[16];
        std::snprintf(text, sizeof text, "%02d-%02d-%04d", month, day, year);
        return text;
    }
    double SecondsSinceMidnight() const override { return seconds; }

private:
    static constexpr double Day = 86400.0;

    void NextDay()
    {
        static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        const int inMonth = Days[month - 1] + (month == 2 && leap ? 1 : 0);
        if (++day <= inMonth) return;
        day = 1;
        if (++month <= 12) return;
        month = 1;
        ++year;
    }
};

}  // namespace mirute::soak
