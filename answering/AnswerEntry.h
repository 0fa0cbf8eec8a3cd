#pragma once
#include "seats/Drill.h"

namespace mirute {

void PressDigit(Drill& drill, int seat, int digit);   // digit 0..9
void PressPoint(Drill& drill, int seat);
void EraseAnswer(Drill& drill, int seat);
void SelectQuotientBox(Drill& drill, int seat);
void SelectRemainderBox(Drill& drill, int seat);
void RecallAnswer(Drill& drill, int seat);

}  // namespace mirute
