#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "core/Clock.h"
#include "core/SeatState.h"

namespace mirute {

// Stores the paths of a sign-in in the seat's RecordPath and, when a second
// folder is set, SecondRecordPath.
void BuildRecordPaths(ProgramState& state, int seat, std::string_view name, const Clock& clock);

// Appends a line to the seat's primary record file and, when a second
// folder is set, to its second file. makeLine is called once per file, so
// each copy takes the time of day when it is written. A line already in
// the primary file stays there when the second file fails.
bool AppendRecordLine(const ProgramState& state, int seat, const std::function<std::string()>& makeLine);

}  // namespace mirute
