#pragma once
#include <array>
#include <string_view>

#include "records/summary/ExactDecimal.h"

namespace mirute {

// The kinds of mistake a wrong quotient shows, in the order the rules are
// tried; a tie between two kinds goes to the earlier one. A right quotient
// marked wrong is Remainder where the problem leaves a remainder, and
// NoRemainder where it divides out: a remainder was typed where none is.
enum class Mistake { Form, Remainder, NoRemainder, TooFar, StoppedEarly, Point, Calculation };
constexpr int MistakeKinds = 7;

// 書き方, あまり, わり進みすぎ, わり進み不足, 小数点の位置, 計算: the names
// the CSV tables keep, which a teacher's sheet may already count. Both
// kinds of a right quotient are あまり there.
std::string_view MistakeLabel(Mistake mistake);

// The kind as the CSV tables count it: NoRemainder is Remainder.
Mistake CsvKind(Mistake mistake);

// The names the window and the printout show. A record keeps only the
// quotient of a wrong try, so a right quotient's mistake is named by what
// was wrong: あまりがちがう, or あまりはない where the problem divides out.
std::string_view MistakeWords(Mistake mistake);

// What the kind means, in words for the pupils' parents.
std::string_view MistakeExplanation(Mistake mistake);

// The mistake of a wrong answer line, from the quotient as typed and the
// right quotient and remainder; the first rule that fits.
Mistake ClassifyMistake(std::string_view typedQuotient, const ExactDecimal& rightQuotient,
                        const ExactDecimal& rightRemainder);

}  // namespace mirute
