#include <QCoreApplication>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ui/platform/SystemServices.h"

namespace mirute {
namespace {

// A clock that moves on by a fixed step at every reading, wrapping at
// midnight, and remembers what it showed.
class SteppingClock : public Clock {
public:
    SteppingClock(double start, double step) : now_(start), step_(step) {}
    std::string TimeText() const override { return "00:00:00"; }
    std::string DateText() const override { return "01-01-2026"; }
    double SecondsSinceMidnight() const override
    {
        const double shown = now_;
        readings.push_back(shown);
        now_ = std::fmod(now_ + step_, 86400.0);
        return shown;
    }
    mutable std::vector<double> readings;

private:
    mutable double now_;
    double step_;
};

struct PauseCase {
    double start, step;
    double lastReading;   // the first reading in the second whole second after the start's
};

class ClockPauseTest : public ::testing::TestWithParam<PauseCase> {};

TEST_P(ClockPauseTest, EndsWhenTheWholeSecondHasChangedTwice)
{
    const PauseCase& c = GetParam();
    SteppingClock clock(c.start, c.step);
    ClockPause pause(clock);
    pause.AfterMark();

    ASSERT_FALSE(clock.readings.empty());
    EXPECT_DOUBLE_EQ(clock.readings.front(), c.start);
    EXPECT_DOUBLE_EQ(clock.readings.back(), c.lastReading);
    // No reading before the last one had reached that second yet: the pause
    // ended at the second change, not before and not at a third.
    int changes = 0;
    for (size_t i = 1; i < clock.readings.size(); ++i)
        if (std::floor(clock.readings[i]) != std::floor(clock.readings[i - 1])) ++changes;
    EXPECT_EQ(changes, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, ClockPauseTest,
    ::testing::Values(PauseCase{10.0, 0.25, 12.0},        // at a full second: a pause of two seconds
                      PauseCase{10.75, 0.25, 12.0},       // late in the second: just over one second
                      PauseCase{10.9, 0.5, 12.4},         // a coarse clock: each second is noted afresh
                      PauseCase{86399.5, 0.25, 1.0}));    // across midnight the clock runs on from 0

// Clicks that arrive during the pause wait for it to end.
TEST(ClockPause, HandlesNoEventsWhileWaiting)
{
    int argc = 1;
    char name[] = "pause_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    QObject receiver;
    bool delivered = false;
    QMetaObject::invokeMethod(&receiver, [&] { delivered = true; }, Qt::QueuedConnection);

    SteppingClock clock(10.5, 0.25);
    ClockPause(clock).AfterMark();
    EXPECT_FALSE(delivered);
    QCoreApplication::processEvents();
    EXPECT_TRUE(delivered);
}

}  // namespace
}  // namespace mirute
