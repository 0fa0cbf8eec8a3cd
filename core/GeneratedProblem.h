#pragma once
#include <string>

namespace mirute {

// One generated question. a, b, r and t are exact whole numbers; a level
// with decimals holds them times Scale.
struct GeneratedProblem {
    int QuotientTimesScale = 0;   // a
    int Divisor = 0;              // b
    int RemainderTimesScale = 0;  // r, always below b
    int DividendTimesScale = 0;   // t = a * b + r
    int Scale = 1;                // 10, 100 or 1
    float Quotient = 0.0f;        // the float nearest to a / Scale
    float Remainder = 0.0f;       // the float nearest to r / Scale
    std::string DividendText;
    std::string ExpressionText;   // e.g. "3.6 ÷ 3 ="
    std::string Instruction;
    int InstructionPointSize = 24;
};

}  // namespace mirute
