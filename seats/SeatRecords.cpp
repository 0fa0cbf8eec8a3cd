#include "seats/SeatRecords.h"

#include "records/RecordFile.h"
#include "records/RecordPaths.h"

namespace mirute {

void BuildRecordPaths(ProgramState& state, int seat, std::string_view name, const Clock& clock)
{
    const RecordPaths paths =
        MakeRecordPaths(state.RecordDrive, state.SecondRecordDir, name, clock.DateText(), clock.TimeText());
    SeatState& s = state.Seat(seat);
    s.RecordPath = paths.Primary;
    if (!state.SecondRecordDir.empty()) s.SecondRecordPath = paths.Second;
}

bool AppendRecordLine(const ProgramState& state, int seat, const std::function<std::string()>& makeLine)
{
    const SeatState& s = state.Seat(seat);
    if (!AppendLineToFile(s.RecordPath, makeLine())) return false;
    if (state.SecondRecordDir.empty()) return true;
    return AppendLineToFile(s.SecondRecordPath, makeLine());
}

}  // namespace mirute
