#pragma once
#include <string>

namespace mirute {

// Modal message boxes.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual void Inform(const std::string& text) = 0;     // OK button only
    virtual bool AskYesNo(const std::string& text) = 0;   // true for Yes
};

}  // namespace mirute
