/*
 * An abstract beep, which the main window reaches through Services.
 */
#pragma once

namespace mirute {

class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void Beep() = 0;
};

}  // namespace mirute
