#pragma once
#include <ctime>
#include <optional>

namespace mirute {

// The local time of a moment; nullopt when the system cannot tell it.
// Defined with the system's files (SystemPosix.cpp, SystemWindows.cpp).
std::optional<std::tm> LocalTime(std::time_t moment);

}  // namespace mirute
