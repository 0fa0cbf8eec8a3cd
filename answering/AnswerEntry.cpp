#include "answering/AnswerEntry.h"

namespace mirute {

namespace {

void AppendToActiveBox(Drill& drill, int seat, char c)
{
    auto box = drill.state.Seat(seat).ActiveAnswerBox == 1 ? AnswerBoxId::Remainder : AnswerBoxId::Quotient;
    drill.screen.SetBoxText(seat, box, drill.screen.BoxText(seat, box) + c);
}

}  // namespace

void PressDigit(Drill& drill, int seat, int digit)
{
    if (digit < 0 || digit > 9) return;
    AppendToActiveBox(drill, seat, static_cast<char>('0' + digit));
}

void PressPoint(Drill& drill, int seat)
{
    AppendToActiveBox(drill, seat, '.');
}

void EraseAnswer(Drill& drill, int seat)
{
    drill.screen.SetBoxText(seat, AnswerBoxId::Quotient, "");
    drill.screen.SetBoxText(seat, AnswerBoxId::Remainder, "");
}

void SelectQuotientBox(Drill& drill, int seat)
{
    drill.state.Seat(seat).ActiveAnswerBox = 0;
    drill.screen.ShowActiveBox(seat, AnswerBoxId::Quotient);
}

void SelectRemainderBox(Drill& drill, int seat)
{
    drill.state.Seat(seat).ActiveAnswerBox = 1;
    drill.screen.ShowActiveBox(seat, AnswerBoxId::Remainder);
}

void RecallAnswer(Drill& drill, int seat)
{
    const SeatState& s = drill.state.Seat(seat);
    drill.screen.SetBoxText(seat, AnswerBoxId::Quotient, s.PrevQuotientText);
    drill.screen.SetBoxText(seat, AnswerBoxId::Remainder, s.PrevRemainderText);
}

}  // namespace mirute
