#pragma once
#include <string>
#include <string_view>

#include "seats/Drill.h"

namespace mirute {

// The keypad: a digit or a point goes at the end of the active box.
void PressDigit(Drill& drill, int seat, int digit);   // digit 0..9
void PressPoint(Drill& drill, int seat);
void EraseAnswer(Drill& drill, int seat);
void SelectQuotientBox(Drill& drill, int seat);
void SelectRemainderBox(Drill& drill, int seat);
void RecallAnswer(Drill& drill, int seat);

// What the keypad could have typed of a UTF-8 text: ASCII digits and
// points, fullwidth digits and "．" turned into them; anything else is left
// out.
std::string KeypadCharactersOnly(std::string_view utf8);

// The keyboard: a box's whole new text as edited, of which the seat keeps
// what the keypad could have typed, and shows it.
void TypeIntoBox(Drill& drill, int seat, AnswerBoxId box, std::string_view utf8);

}  // namespace mirute
