#pragma once
#include "seats/Drill.h"

namespace mirute {

// The seat and digit of one of the thirty digit keys; seats 2 and 3 number
// their keys the other way round (index 19 is seat 2's "0").
struct DigitKey {
    int seat;
    int digit;
};
DigitKey DigitKeyOf(int index);

void PressDigit(Drill& drill, int index);   // does nothing outside 0..29
void PressPoint(Drill& drill, int seat);
void EraseAnswer(Drill& drill, int seat);
void SelectQuotientBox(Drill& drill, int seat);
void SelectRemainderBox(Drill& drill, int seat);
void RecallAnswer(Drill& drill, int seat);

}  // namespace mirute
