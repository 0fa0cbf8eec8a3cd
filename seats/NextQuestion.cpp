#include "seats/NextQuestion.h"

#include "problems/NextProblem.h"

namespace mirute {

void NextQuestion(Drill& drill)
{
    if (!NextProblem(drill.state, drill.services.clock, drill.services.random, drill.board)) return;
    const int seat = drill.state.CurrentSeat;
    drill.screen.SetBoxText(seat, AnswerBoxId::Quotient, "");
    drill.screen.SetBoxText(seat, AnswerBoxId::Remainder, "");
    drill.screen.ShowActiveBox(seat, AnswerBoxId::Quotient);
}

}  // namespace mirute
