#pragma once

namespace mirute {

// The pause after a mark: until the clock's whole second has changed twice.
class Pause {
public:
    virtual ~Pause() = default;
    virtual void AfterMark() = 0;
};

}  // namespace mirute
