#pragma once
#include <array>
#include <string_view>

#include "records/summary/ExactDecimal.h"

namespace mirute {

// The kinds of mistake a wrong quotient shows, in the order the rules are
// tried; a tie between two kinds goes to the earlier one.
enum class Mistake { Form, Remainder, TooFar, StoppedEarly, Point, Calculation };
constexpr int MistakeKinds = 6;

// 書き方, あまり, わり進みすぎ, わり進み不足, 小数点の位置, 計算: the names
// the CSV tables keep, which a teacher's sheet may already count.
std::string_view MistakeLabel(Mistake mistake);

// The names the window and the printout show. A record keeps only the
// quotient of a wrong try, so a right quotient's mistake is named by what
// was wrong: あまりがちがう.
std::string_view MistakeWords(Mistake mistake);

// What the kind means, in words for the pupils' parents.
std::string_view MistakeExplanation(Mistake mistake);

// The mistake of a wrong answer line, from the quotient as typed and the
// right quotient; the first rule that fits.
Mistake ClassifyMistake(std::string_view typedQuotient, const ExactDecimal& rightQuotient);

}  // namespace mirute
