#pragma once
#include <optional>
#include <string_view>

#include "records/summary/ExactDecimal.h"

namespace mirute {

// The two numbers of a problem text "D ÷ b = ", as written.
struct ProblemNumbers {
    std::string_view Dividend;   // digits, with at most one point between digits
    std::string_view Divisor;    // digits, not zero
};

// Reads a problem text: the dividend, " ÷ ", the divisor, " =", then any
// number of blanks. Nullopt for any other text, and for numbers too long to
// be a drill's problem.
std::optional<ProblemNumbers> ReadProblemText(std::string_view text);

// The problem text without its trailing blanks, as shown to a teacher.
std::string_view ProblemWithoutBlank(std::string_view text);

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
