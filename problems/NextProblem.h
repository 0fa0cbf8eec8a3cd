#pragma once
#include "app/Clock.h"
#include "app/RandomSource.h"
#include "problems/Board.h"
#include "seats/SeatState.h"

namespace mirute {

// Presents the next question of state.CurrentSeat. Does nothing (and stops
// a debug build) when the next question would fall outside the table.
void NextProblem(ProgramState& state, const Clock& clock, RandomSource& random, Board& board);

}  // namespace mirute
