#include "core/SeatClock.h"

#include <cmath>

namespace mirute {

int32_t RoundHalfEven(double value)
{
    // nearbyint follows the default rounding mode: to nearest, ties to even.
    return static_cast<int32_t>(std::nearbyint(value));
}

void UpdateSeatElapsed(SeatState& seat, const Clock& clock)
{
    double elapsed = clock.SecondsSinceMidnight() - seat.LevelStartTime;
    // The clock starts again at midnight: a level begun before it counts on.
    // (A start rounded up to the next second may lie a moment ahead.)
    if (elapsed < -SecondsPerDay / 2) elapsed += SecondsPerDay;
    seat.ElapsedSeconds = RoundHalfEven(elapsed);
}

}  // namespace mirute
