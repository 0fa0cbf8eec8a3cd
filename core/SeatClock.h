#pragma once
#include <cstdint>

#include "core/Clock.h"
#include "core/SeatState.h"

namespace mirute {

// Nearest whole number; an exact half goes to the even neighbour.
int32_t RoundHalfEven(double value);

constexpr double SecondsPerDay = 24 * 60 * 60;

// The seat's ElapsedSeconds = timer - LevelStartTime, rounded, counted on
// across midnight.
void UpdateSeatElapsed(SeatState& seat, const Clock& clock);

}  // namespace mirute
