/*
 * Moves a seat to its next problem. Only when NextProblem reports one does it empty the typed
 * answers and both boxes and show the quotient box as active.
 */
#include "seats/NextQuestion.h"

#include "problems/NextProblem.h"

namespace mirute {

void NextQuestion(Drill& drill, int seat)
{
    if (!NextProblem(drill.state.Seat(seat), seat, drill.services.clock, drill.services.random, drill.board)) return;
    SeatState& s = drill.state.Seat(seat);
    s.TypedQuotient.clear();
    s.TypedRemainder.clear();
    drill.screen.ShowBoxText(seat, AnswerBoxId::Quotient, "");
    drill.screen.ShowBoxText(seat, AnswerBoxId::Remainder, "");
    drill.screen.ShowActiveBox(seat, AnswerBoxId::Quotient);
}

}  // namespace mirute
