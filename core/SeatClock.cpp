#include "core/SeatClock.h"

#include <cmath>

namespace mirute {

int32_t RoundHalfEven(double value)
{
    // nearbyint follows the default rounding mode: to nearest, ties to even.
    return static_cast<int32_t>(std::nearbyint(value));
}

void UpdateSeatElapsed(ProgramState& state, const Clock& clock)
{
    SeatState& seat = state.Current();
    seat.ElapsedSeconds = RoundHalfEven(clock.SecondsSinceMidnight() - seat.LevelStartTime);
}

}  // namespace mirute
