#pragma once
#include "tests/support/FakeClock.h"

namespace mirute::soak {

// The fake clock, but one that starts again from 0 at midnight and turns
// the date over, as the real clock does, however far it jumps.
class SoakClock : public test::FakeClock {
public:
    SoakClock()
    {
        seconds = 8 * 3600.0;   // since midnight, always below a day
        day = 30;
    }

    void Advance(double s)
    {
        seconds += s;
        while (seconds >= Day) {
            seconds -= Day;
            NextDay();
        }
    }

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
