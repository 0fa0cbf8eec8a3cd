#pragma once
#include <optional>
#include <string_view>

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

}  // namespace mirute
