#include "seats/RowMenu.h"

#include "seats/SeatRecords.h"
#include "records/RecordLines.h"

namespace mirute {

void RowMenu(Drill& drill, int seat)
{
    drill.state.CurrentSeat = static_cast<int16_t>(seat);
    if (!AppendRecordLine(drill.state, seat, [&] { return MenuLine(drill.services.clock.TimeText()); })) return;
    drill.screen.SetVisible(seat, SeatControl::LevelMenu, true);
}

void CloseResultPicture(Drill& drill, int seat)
{
    drill.screen.SetVisible(seat, SeatControl::ResultPicture, false);
    drill.state.Seat(seat).MissCount = 0;
}

void CloseAllRightPicture(Drill& drill, int seat)
{
    drill.screen.SetVisible(seat, SeatControl::AllRightPicture, false);
}

}  // namespace mirute
