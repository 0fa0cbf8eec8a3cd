#pragma once
#include <string_view>
#include <vector>

#include "seats/Drill.h"

namespace mirute {

// A level button: records the start, clears the seat's table, draws the
// first question and shows the answering controls. Given review problems,
// the set asks exactly those, in order, instead of new ones. False when the
// start line could not be written: the message is shown and no set starts.
bool StartLevel(Drill& drill, int seat, int level, std::string_view startLiteral,
                std::vector<GeneratedProblem> reviewProblems = {});

}  // namespace mirute
