/*
 * Checks the seat clock helpers on fixed inputs. RoundHalfEven is tried on exact halves and
 * near-halves. UpdateSeatElapsed writes one seat's ElapsedSeconds from its LevelStartTime and the
 * FakeClock's seconds of the day, and the midnight cases expect the count to go on past the wrap.
 */
#include <gtest/gtest.h>

#include "core/SeatClock.h"
#include "tests/support/FakeClock.h"

namespace mirute {
namespace {

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    struct Case { double in; int32_t out; };
    // 2.4999 and 2.5001 show that only an exact half goes to the even side; -1.5 gives -2, so
    // negative halves also go to the even neighbour and not toward zero.
    for (const Case& c : {Case{0.5, 0}, Case{1.5, 2}, Case{2.5, 2}, Case{3.5, 4}, Case{2.4999, 2},
                          Case{2.5001, 3}, Case{-0.5, 0}, Case{-1.5, -2}, Case{-2.5, -2}, Case{86399.5, 86400}}) {
        EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
    }
}

TEST(UpdateSeatElapsed, WorksOnTheGivenSeatOnly)
{
    ProgramState state(3);
    test::FakeClock clock;
    state.Seat(1).LevelStartTime = 100;
    state.Seat(2).LevelStartTime = 36000;
    clock.seconds = 36014.5;   // 14.5 rounds to 14
    UpdateSeatElapsed(state.Seat(2), clock);
    EXPECT_EQ(state.Seat(2).ElapsedSeconds, 14);
    EXPECT_EQ(state.Seat(1).ElapsedSeconds, 0);
    EXPECT_EQ(state.Seat(3).ElapsedSeconds, 0);
}

TEST(UpdateSeatElapsed, CountsOnAcrossMidnight)
{
    const struct {
        int32_t start;
        double now;
        int32_t elapsed;
    } cases[] = {
        {86390, 10.0, 20},          // 23:59:50 to 00:00:10
        {86390, 5.0, 15},
        {86400, 86399.7, 0},        // a start rounded up, checked within the same second
        {86399, 86399.0 + 0.4, 0},
        {0, 86399.0, 86399},        // a long level on one day
    };
    // Each case gets a fresh one-seat state and clock. In the first case, 20 is the 10 seconds
    // before midnight plus the 10 after it.
    for (const auto& c : cases) {
        ProgramState state(1);
        test::FakeClock clock;
        state.Seat(1).LevelStartTime = c.start;
        clock.seconds = c.now;
        UpdateSeatElapsed(state.Seat(1), clock);
        EXPECT_EQ(state.Seat(1).ElapsedSeconds, c.elapsed) << c.start << " " << c.now;
    }
}

}  // namespace
}  // namespace mirute
