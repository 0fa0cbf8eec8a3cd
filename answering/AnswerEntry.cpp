#include "answering/AnswerEntry.h"

namespace mirute {

namespace {

void AppendToActiveBox(Drill& drill, int seat, char c)
{
    auto box = drill.state.Seat(seat).ActiveAnswerBox == 1 ? AnswerBoxId::Remainder : AnswerBoxId::Quotient;
    drill.screen.SetBoxText(seat, box, drill.screen.BoxText(seat, box) + c);
}

}  // namespace

DigitKey DigitKeyOf(int index)
{
    int seat = index / 10 + 1;
    int digit = seat == 1 ? index : seat * 10 - 1 - index;
    return {seat, digit};
}

void PressDigit(Drill& drill, int index)
{
    if (index < 0 || index > 29) return;
    DigitKey key = DigitKeyOf(index);
    AppendToActiveBox(drill, key.seat, static_cast<char>('0' + key.digit));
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
    drill.screen.SetBoxColor(seat, AnswerBoxId::Quotient, ActiveBoxPink);
    drill.screen.SetBoxColor(seat, AnswerBoxId::Remainder, White);
}

void SelectRemainderBox(Drill& drill, int seat)
{
    drill.state.Seat(seat).ActiveAnswerBox = 1;
    drill.screen.SetBoxColor(seat, AnswerBoxId::Quotient, White);
    drill.screen.SetBoxColor(seat, AnswerBoxId::Remainder, ActiveBoxPink);
}

void RecallAnswer(Drill& drill, int seat)
{
    const SeatState& s = drill.state.Seat(seat);
    drill.screen.SetBoxText(seat, AnswerBoxId::Quotient, s.PrevQuotientText);
    drill.screen.SetBoxText(seat, AnswerBoxId::Remainder, s.PrevRemainderText);
}

}  // namespace mirute
