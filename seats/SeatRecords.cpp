#include "seats/SeatRecords.h"

#include "records/RecordFile.h"
#include "records/RecordPaths.h"

namespace mirute {
namespace {

RecordWrite CatchUpSecond(const ProgramState& state, SeatState& s, FileSeam& files)
{
    if (state.SecondRecordDir.empty()) return RecordWrite::Done;
    const size_t total = s.LinesSinceSignIn.size();
    if (s.SecondLinesWritten == total) return RecordWrite::Done;

    // Lines that failed before are written now too; a copy whose folder
    // came back empty is written again from the sign-in on.
    const bool ok = CatchUpRecordLines(files, s.SecondRecordPath, s.LinesSinceSignIn, s.SecondLinesWritten);
    if (!ok) return RecordWrite::CopyBehind;
    s.SecondLinesWritten = total;
    return RecordWrite::Done;
}

}  // namespace

void BuildRecordPaths(ProgramState& state, int seat, std::string_view name, const Clock& clock)
{
    const RecordPaths paths =
        MakeRecordPaths(state.RecordDrive, state.SecondRecordDir, name, clock.DateText(), clock.TimeText());
    SeatState& s = state.Seat(seat);
    s.RecordPath = paths.Primary;
    if (!state.SecondRecordDir.empty()) s.SecondRecordPath = paths.Second;
}

RecordWrite StartRecordFiles(ProgramState& state, int seat, FileSeam& files, const std::string& header)
{
    SeatState& s = state.Seat(seat);
    if (!WriteRecordLine(files, s.RecordPath, FileSeam::Mode::Append, header)) return RecordWrite::Failed;
    s.LinesSinceSignIn = {header};
    s.SecondLinesWritten = 0;
    if (state.SecondRecordDir.empty()) return RecordWrite::Done;
    if (!WriteRecordLine(files, s.SecondRecordPath, FileSeam::Mode::Create, header)) return RecordWrite::CopyBehind;
    s.SecondLinesWritten = 1;
    return RecordWrite::Done;
}

RecordWrite AppendRecordLine(ProgramState& state, int seat, FileSeam& files, const std::string& line, int attempts)
{
    SeatState& s = state.Seat(seat);
    bool written = false;
    for (int attempt = 0; attempt < attempts && !written; ++attempt)
        written = WriteRecordLine(files, s.RecordPath, FileSeam::Mode::Append, line);
    if (!written) return RecordWrite::Failed;
    s.LinesSinceSignIn.push_back(line);
    return CatchUpSecond(state, s, files);
}

}  // namespace mirute
