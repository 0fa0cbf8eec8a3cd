#include "seats/RowMenu.h"

#include "records/RecordLines.h"
#include "seats/SeatRecords.h"

namespace mirute {

bool RowMenu(Drill& drill, int seat)
{
    SeatState& s = drill.state.Seat(seat);
    // Only the primary file counts here: a second file that failed catches
    // up at a later line.
    const RecordWrite written =
        AppendRecordLine(drill.state, seat, *drill.services.files, MenuLine(drill.services.clock.TimeText()));
    s.MenuLinePending = written == RecordWrite::Failed;
    if (s.MenuLinePending) {
        drill.services.messages.Inform(RecordDiskMessage);
        return false;
    }
    drill.screen.SetVisible(seat, SeatControl::LevelMenu, true);
    return true;
}

namespace {

// A picture's menu button first writes the menu line the end of the set
// could not write; the picture stays until it is written.
bool MenuLineWritten(Drill& drill, int seat)
{
    return !drill.state.Seat(seat).MenuLinePending || RowMenu(drill, seat);
}

}  // namespace

void CloseResultPicture(Drill& drill, int seat)
{
    if (!MenuLineWritten(drill, seat)) return;
    drill.screen.SetVisible(seat, SeatControl::ResultPicture, false);
    drill.state.Seat(seat).MissCount = 0;
}

void CloseAllRightPicture(Drill& drill, int seat)
{
    if (!MenuLineWritten(drill, seat)) return;
    drill.screen.SetVisible(seat, SeatControl::AllRightPicture, false);
}

}  // namespace mirute
