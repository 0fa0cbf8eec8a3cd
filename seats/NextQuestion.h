#pragma once
#include "seats/Drill.h"

namespace mirute {

// The seat's next question on the board, with both answer boxes emptied
// and the quotient box shown as the active one.
void NextQuestion(Drill& drill, int seat);

}  // namespace mirute
