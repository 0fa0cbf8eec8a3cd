#pragma once
#include <optional>
#include <string_view>

#include "records/ProblemText.h"
#include "records/summary/ExactDecimal.h"

namespace mirute {

// The levels' numbers are 1 to 6, 8, 9 and 10.
bool IsLevelNumber(int level);

struct RightAnswer {
    ExactDecimal Quotient;
    ExactDecimal Remainder;
};

// With the level's scale S (10, 100 for level 6, 1 for levels 9 and 10):
// a = floor(S·D / b), the quotient is a / S and the remainder
// (S·D − a·b) / S, all in whole-number arithmetic.
RightAnswer RightAnswerOf(int level, const ProblemNumbers& problem);

}  // namespace mirute
