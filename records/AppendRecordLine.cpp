/*
 * Appends a seat's record line to its record file, then to the second copy when a second folder is
 * set.
 */
#include "records/AppendRecordLine.h"

#include "records/RecordFile.h"

namespace mirute {

bool AppendRecordLine(const ProgramState& state, int seat, const std::function<std::string()>& makeLine)
{
    const SeatState& s = state.Seat(seat);
    if (!AppendLineToFile(s.RecordPath, makeLine())) return false;
    if (state.SecondRecordDir.empty()) return true;
    return AppendLineToFile(s.SecondRecordPath, makeLine());
}

}  // namespace mirute
