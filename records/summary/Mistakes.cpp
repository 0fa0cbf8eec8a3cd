/*
 * Names and classifies the mistake behind a wrong quotient. ClassifyMistake reads the typed text
 * as a decimal and tries the rules in the order of the Mistake enum. The label and explanation
 * tables are indexed by that same order.
 */
#include "records/summary/Mistakes.h"

namespace mirute {
namespace {

// The drill refuses a quotient written with a leading point, or with a
// point and a final zero, whatever it reads as.
bool BadForm(std::string_view typed)
{
    // ".5" is refused, and so is "2.50", which has a point and ends in zero. "20" has no point, so
    // it passes.
    if (typed.starts_with('.')) return true;
    return typed.ends_with('0') && typed.find('.') != std::string_view::npos;
}

}  // namespace

std::string_view MistakeLabel(Mistake mistake)
{
    // Both remainder kinds share あまり here, so the CSV counts them together. The array order must
    // match the Mistake enum, which indexes it.
    static constexpr std::array<std::string_view, MistakeKinds> Labels = {
        "書き方", "あまり", "あまり", "わり進みすぎ", "わり進み不足", "小数点の位置", "計算"};
    return Labels[static_cast<size_t>(mistake)];
}

Mistake CsvKind(Mistake mistake)
{
    return mistake == Mistake::NoRemainder ? Mistake::Remainder : mistake;
}

std::string_view MistakeWords(Mistake mistake)
{
    if (mistake == Mistake::Remainder) return "あまりがちがう";
    if (mistake == Mistake::NoRemainder) return "あまりはない";
    return MistakeLabel(mistake);
}

std::string_view MistakeExplanation(Mistake mistake)
{
    static constexpr std::array<std::string_view, MistakeKinds> Explanations = {
        "答えの数は合っているが、書き方がちがう（.5 や 2.50 など）",
        "商は合っているが、あまりがちがう",
        "わり切れる問題なのに、あまりを書いた",
        "わる計算を、求める位よりも先まで進めた",
        "わる計算を、求める位まで進めずに止めた",
        "数字は合っているが、小数点の位置がちがう",
        "計算のまちがい"};
    return Explanations[static_cast<size_t>(mistake)];
}

Mistake ClassifyMistake(std::string_view typedQuotient, const ExactDecimal& rightQuotient,
                        const ExactDecimal& rightRemainder)
{
    const ExactDecimal typed = ReadTypedDecimal(typedQuotient);
    if (typed == rightQuotient) {
        if (BadForm(typedQuotient)) return Mistake::Form;
        return rightRemainder.IsZero() ? Mistake::NoRemainder : Mistake::Remainder;
    }
    // Places are counted on the values, so a trailing zero adds none.
    if (typed.Places() > rightQuotient.Places() && CutToPlaces(typed, rightQuotient.Places()) == rightQuotient)
        return Mistake::TooFar;
    if (typed.Places() < rightQuotient.Places() && CutToPlaces(rightQuotient, typed.Places()) == typed)
        return Mistake::StoppedEarly;
    // Right 0.28, typed 2.8: it is not StoppedEarly, since 0.28 cut to 1 place is 0.2, but both
    // values strip to "28", so the result is Point.
    if (SignificantDigits(typed) == SignificantDigits(rightQuotient)) return Mistake::Point;
    return Mistake::Calculation;
}

}  // namespace mirute
