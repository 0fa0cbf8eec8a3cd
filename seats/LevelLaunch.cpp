#include "seats/LevelLaunch.h"

#include "problems/NextProblem.h"
#include "records/AppendRecordLine.h"
#include "records/RecordLines.h"
#include "seats/SeatClock.h"

namespace mirute {

void StartLevel(Drill& drill, int seat, int level, std::string_view startLiteral)
{
    ProgramState& state = drill.state;
    state.CurrentSeat = static_cast<int16_t>(seat);
    SeatState& s = state.Seat(seat);
    s.Level = static_cast<int16_t>(level);
    s.LevelStartTime = RoundHalfEven(drill.clock.SecondsSinceMidnight());

    bool written = AppendRecordLine(state, seat, [&] { return StartLine(startLiteral, drill.clock.TimeText()); });
    if (!written) {
        drill.messages.Inform(RecordDiskMessage);
        return;
    }

    // Every set starts from a clean table and no misses, also after a set
    // that was left with the row menu button; and in the quotient box, which
    // the first question shows as the active one.
    s.Slots.fill(0.0f);
    s.MissCount = 0;
    s.ActiveAnswerBox = 0;
    NextProblem(state, drill.clock, drill.random, drill.board);

    drill.screen.SetVisible(seat, SeatControl::QuotientBox, true);
    drill.screen.SetVisible(seat, SeatControl::RemainderBox, true);
    drill.screen.SetVisible(seat, SeatControl::CheckButton, true);
    drill.screen.SetVisible(seat, SeatControl::Keypad, true);
    drill.screen.SetVisible(seat, SeatControl::LevelMenu, false);
}

}  // namespace mirute
