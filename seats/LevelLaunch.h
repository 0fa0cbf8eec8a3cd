#pragma once
#include <string_view>

#include "seats/Drill.h"

namespace mirute {

// A level button: records the start, clears the seat's table, draws the
// first question and shows the answering controls.
void StartLevel(Drill& drill, int seat, int level, std::string_view startLiteral);

}  // namespace mirute
