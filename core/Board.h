#pragma once
#include <string>

#include "core/GeneratedProblem.h"

namespace mirute {

// One seat's row of the board: the header line, the problem, the mark of a
// check and the right answer after a third miss. Rows of other seats are
// never touched.
class Board {
public:
    virtual ~Board() = default;
    virtual void ClearSeatRow(int seat) = 0;
    virtual void DrawSeatHeader(int seat, const std::string& header) = 0;
    // The instruction line (at 18 or 24 points) and the expression, with
    // the answer boxes placed just after the expression.
    virtual void DrawProblem(int seat, const std::string& instruction, int instructionPoints,
                             const std::string& expression) = 0;

    // The mark of a check, printed red at the start of the problem line and
    // shown at once; erasing paints its square white again.
    virtual void ShowMark(int seat, const std::string& mark) = 0;
    virtual void EraseMark(int seat) = 0;

    // The right answer of a question missed three times, in blue on the
    // seat's row where it covers nothing the pupil works with, with the way
    // to work the problem at hand. Drawing the next problem leaves it; only
    // clearing it takes it away.
    virtual void ShowRightAnswer(int seat, const std::string& answer, const GeneratedProblem& problem) = 0;
    virtual void ClearRightAnswer(int seat) = 0;
};

}  // namespace mirute
