#pragma once
#include "core/Clock.h"
#include "core/RandomSource.h"
#include "core/Board.h"
#include "core/SeatState.h"

namespace mirute {

// Presents the next question of state.CurrentSeat on the board: a new
// problem of the seat's level, or in a review set the next of its problems,
// kept in the seat's Problems. Does nothing and returns false (and stops a
// debug build) when the next question would fall outside the table or
// beyond a review set's problems.
bool NextProblem(ProgramState& state, const Clock& clock, RandomSource& random, Board& board);

}  // namespace mirute
