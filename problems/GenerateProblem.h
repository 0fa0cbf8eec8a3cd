#pragma once
#include "core/RandomSource.h"
#include "core/GeneratedProblem.h"
#include "core/SeatState.h"

namespace mirute {

// Draws candidates by the level's rules until one passes its redraw
// conditions and the no-repeat rule; reads earlier questions' right
// quotients from the seat's table.
GeneratedProblem GenerateProblem(int level, int q, const QuestionTable& questions, RandomSource& random);

}  // namespace mirute
