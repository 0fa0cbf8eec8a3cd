#pragma once
#include <string>

#include "core/GeneratedProblem.h"

namespace mirute {

// A whole number held times scale (10, 100 or 1), written as the pupil
// types it: no trailing zeros after the point, no point for a whole value
// (150 at scale 10 is "15", 525 at scale 100 is "5.25").
std::string DecimalText(int timesScale, int scale);

// The problem with its right answer, for example "7.2 ÷ 4 = 1.8" or
// "8.6 ÷ 3 = 2.8 あまり 0.2"; the remainder only when it is not 0 (only
// the levels with remainders ever have one).
std::string RightAnswerText(const GeneratedProblem& problem);

}  // namespace mirute
