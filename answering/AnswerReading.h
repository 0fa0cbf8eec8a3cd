#pragma once
#include <string_view>

namespace mirute {

// The number a typed text stands for: its longest leading part made of
// digits with at most one point ("12." reads 12, "1.2.3" reads 1.2); an
// empty text reads 0.
double ReadAnswerNumber(std::string_view text);

// A quotient written with a leading point, or with a point and a final
// zero, is wrong whatever it reads as; such texts get values no stored
// answer has.
double QuotientByForm(std::string_view text, double value);

// Typed values are compared with the stored answers at single precision.
bool MatchesStored(double typed, float stored);

}  // namespace mirute
