#pragma once
#include <string>

#include "core/SeatState.h"

namespace mirute {

// The header line of a seat's row: level, question number and the marks
// of up to nine recent questions.
std::string SeatHeaderText(int level, int q, const QuestionTable& questions);

}  // namespace mirute
