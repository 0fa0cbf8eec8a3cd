#include "seats/SeatRecords.h"

#include "records/RecordFile.h"
#include "records/RecordPaths.h"

namespace mirute {
namespace {

// The copy is kept per second file, not per seat: two seats signed in with
// the same name write into one file, which holds both seats' lines.
RecordWrite CatchUpSecond(ProgramState& state, const SeatState& s, FileSeam& files, const std::string& line)
{
    if (state.SecondRecordDir.empty()) return RecordWrite::Done;
    SecondCopy& copy = state.SecondCopies[s.SecondRecordPath];
    copy.Lines.push_back(line);

    // Lines that failed before are appended now too; a copy whose folder
    // came back empty is filled again from the sign-in on.
    copy.Written = AppendCopyLines(files, s.SecondRecordPath, copy.Lines, copy.Written, copy.End);
    return copy.Written == copy.Lines.size() ? RecordWrite::Done : RecordWrite::CopyBehind;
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
    if (state.SecondRecordDir.empty()) return RecordWrite::Done;
    // The sign-in starts the copy afresh, also for a seat signed in earlier
    // with the same name; a sign-in that could not start it leaves that
    // seat's copy as it was.
    if (!WriteRecordLine(files, s.SecondRecordPath, FileSeam::Mode::Create, header)) return RecordWrite::CopyBehind;
    state.SecondCopies[s.SecondRecordPath] = SecondCopy{{header}, 1};
    return RecordWrite::Done;
}

RecordWrite AppendRecordLine(ProgramState& state, int seat, FileSeam& files, const std::string& line, int attempts)
{
    SeatState& s = state.Seat(seat);
    bool written = false;
    for (int attempt = 0; attempt < attempts && !written; ++attempt)
        written = WriteRecordLine(files, s.RecordPath, FileSeam::Mode::Append, line);
    if (!written) return RecordWrite::Failed;
    return CatchUpSecond(state, s, files, line);
}

}  // namespace mirute
