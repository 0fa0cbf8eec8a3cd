#pragma once
#include <array>

namespace mirute {

// The nine level buttons of a seat's level menu, in the order they are
// built. The last stores level 10 but its record line reads 07.
struct LevelButton {
    const char* caption;
    int level;
    const char* startLiteral;
};

extern const std::array<LevelButton, 9> LevelButtons;

}  // namespace mirute
