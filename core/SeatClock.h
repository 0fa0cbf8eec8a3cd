#pragma once
#include <cstdint>

#include "core/Clock.h"
#include "core/SeatState.h"

namespace mirute {

// Nearest whole number; an exact half goes to the even neighbour.
int32_t RoundHalfEven(double value);

constexpr double SecondsPerDay = 24 * 60 * 60;

// ElapsedSeconds of the current seat = timer - LevelStartTime, rounded,
// counted on across midnight.
void UpdateSeatElapsed(ProgramState& state, const Clock& clock);

}  // namespace mirute
