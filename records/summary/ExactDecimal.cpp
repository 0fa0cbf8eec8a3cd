/*
 * Turns digit strings into ExactDecimal values. ReadTypedDecimal and CutToPlaces both end in
 * DecimalFromDigits, which splits and trims the digits so equal values always get identical
 * strings.
 */
#include "records/summary/ExactDecimal.h"

namespace mirute {

std::string ExactDecimal::Text() const
{
    if (Fraction.empty()) return Whole;
    return Whole + "." + Fraction;
}

ExactDecimal DecimalFromDigits(std::string_view digits, int places)
{
    // With more places than digits, split is 0 and the fraction is padded on the left: digits "5",
    // places 3 gives fraction "005", so 0.005.
    const size_t split = digits.size() > static_cast<size_t>(places) ? digits.size() - places : 0;
    std::string whole(digits.substr(0, split));
    std::string fraction(static_cast<size_t>(places) - (digits.size() - split), '0');
    fraction += digits.substr(split);

    ExactDecimal value;
    const size_t firstNonZero = whole.find_first_not_of('0');
    value.Whole = firstNonZero == std::string::npos ? "0" : whole.substr(firstNonZero);
    const size_t lastNonZero = fraction.find_last_not_of('0');
    value.Fraction = lastNonZero == std::string::npos ? "" : fraction.substr(0, lastNonZero + 1);
    return value;
}

ExactDecimal ReadTypedDecimal(std::string_view text)
{
    std::string digits;
    int places = 0;
    bool point = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digits += c;
            if (point) ++places;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            // Any other character, or a second point, ends the reading: "3.2.1" reads 3.2, "12a"
            // reads 12.
            break;
        }
    }
    return DecimalFromDigits(digits, places);
}

ExactDecimal CutToPlaces(const ExactDecimal& value, int places)
{
    if (value.Places() <= places) return value;
    // The whole digits and the kept fraction digits are read again at the new scale: 1.239 cut to
    // 2 places gives digits "123", places 2, which is 1.23.
    return DecimalFromDigits(value.Whole + value.Fraction.substr(0, places), places);
}

std::string SignificantDigits(const ExactDecimal& value)
{
    const std::string all = value.Whole + value.Fraction;
    const size_t first = all.find_first_not_of('0');
    if (first == std::string::npos) return "";
    const size_t last = all.find_last_not_of('0');
    return all.substr(first, last - first + 1);
}

}  // namespace mirute
