#pragma once
#include "core/Clock.h"
#include "core/RandomSource.h"
#include "core/Board.h"
#include "core/SeatState.h"

namespace mirute {

// Presents the seat's next question on its row of the board (seatNumber):
// a new problem of the seat's level, or in a review set the next of its
// problems, kept in the seat's Problems. Does nothing and returns false (and
// stops a debug build) when the next question would fall beyond question 99
// or beyond a review set's problems.
bool NextProblem(SeatState& seat, int seatNumber, const Clock& clock, RandomSource& random, Board& board);

}  // namespace mirute
