#pragma once
#include <string>
#include <string_view>

namespace mirute {

// A non-negative decimal held exactly as its digits: no leading zeros in
// the whole part ("0" for none), no trailing zeros in the fraction. Two
// values are equal exactly when their digits are, so no rounding ever
// enters a comparison.
struct ExactDecimal {
    std::string Whole = "0";
    std::string Fraction;

    std::string Text() const;   // plain decimal: "12.5", "15", "0.25"
    int Places() const { return static_cast<int>(Fraction.size()); }
    bool IsZero() const { return Whole == "0" && Fraction.empty(); }
    bool operator==(const ExactDecimal&) const = default;
};

// Builds the value from a whole number of digits and a count of places
// (digits "125", places 2 is 1.25). digits holds only '0' to '9'.
ExactDecimal DecimalFromDigits(std::string_view digits, int places);

// The value a typed answer stands for, by the drill's reading rule: the
// longest leading part made of digits with at most one point; an empty
// text reads 0.
ExactDecimal ReadTypedDecimal(std::string_view text);

// The value cut (not rounded) to the given number of places.
ExactDecimal CutToPlaces(const ExactDecimal& value, int places);

// All digits of the value with leading and trailing zeros removed:
// 0.280 and 28 both give "28".
std::string SignificantDigits(const ExactDecimal& value);

}  // namespace mirute
