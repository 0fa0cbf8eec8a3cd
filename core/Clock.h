#pragma once
#include <string>

namespace mirute {

// The time of day and the date, as the program shows and records them.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::string TimeText() const = 0;          // "hh:mm:ss", 24-hour
    virtual std::string DateText() const = 0;          // "mm-dd-yyyy"
    virtual double SecondsSinceMidnight() const = 0;   // with its fraction
};

}  // namespace mirute
