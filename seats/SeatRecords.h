#pragma once
#include <string>
#include <string_view>

#include "core/Clock.h"
#include "core/SeatState.h"
#include "records/FileSeam.h"

namespace mirute {

// Stores the paths of a sign-in in the seat's RecordPath and, when a second
// folder is set, SecondRecordPath.
void BuildRecordPaths(ProgramState& state, int seat, std::string_view name, const Clock& clock);

// What became of a record line.
enum class RecordWrite {
    Done,         // in the primary file, and in the second file where there is one
    CopyBehind,   // in the primary file; the second file catches up later
    Failed,       // in neither file
};

// The sign-in: the header appended to the primary file and a new second
// file started with it. CopyBehind means the second file could not be
// started: the sign-in is not complete.
RecordWrite StartRecordFiles(ProgramState& state, int seat, FileSeam& files, const std::string& header);

// Appends a line to the seat's primary file, trying up to `attempts` times,
// then appends to the second file the lines it still lacks. The second file
// only grows between sign-ins: lines another machine appended stay, and one
// that came back empty is filled again with every line since the sign-in.
RecordWrite AppendRecordLine(ProgramState& state, int seat, FileSeam& files, const std::string& line,
                             int attempts = 1);

}  // namespace mirute
