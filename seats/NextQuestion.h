#pragma once
#include "seats/Drill.h"

namespace mirute {

// The next question of the current seat on the board, with both answer
// boxes emptied and the quotient box shown as the active one.
void NextQuestion(Drill& drill);

}  // namespace mirute
