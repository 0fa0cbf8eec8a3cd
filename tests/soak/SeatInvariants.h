#pragma once
#include <string>

#include "core/SeatState.h"
#include "tests/support/FakeBoard.h"
#include "tests/support/FakeScreen.h"

namespace mirute::soak {

// What must hold for a seat between any two events: its values and its
// table in range, its questions consistent with the question reached, the
// answer boxes showing what the seat holds as typed,
// and exactly one usable panel in view. False with the reason in `why`.
bool CheckSeat(const ProgramState& state, const test::FakeScreen& screen, const test::FakeBoard& board, int seat,
               std::string& why);

}  // namespace mirute::soak
