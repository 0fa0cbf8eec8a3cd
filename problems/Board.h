#pragma once
#include "problems/GeneratedProblem.h"

namespace mirute {

// The drawing of one seat's row of the board, called by NextProblem in
// this order. Implemented by the main window.
class Board {
public:
    virtual ~Board() = default;
    virtual void ClearSeatRow(int seat) = 0;
    virtual void DrawSeatHeader(int seat, int level, int q) = 0;
    virtual void DrawProblem(int seat, const GeneratedProblem& problem) = 0;
    virtual void ResetAnswerBoxes(int seat) = 0;
};

}  // namespace mirute
