#include "answering/AnswerReading.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace mirute {

double ReadAnswerNumber(std::string_view text)
{
    std::string number;
    bool point = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') number += c;
        else if (c == '.' && !point) { number += c; point = true; }
        else break;
    }
    if (number.empty() || number == ".") return 0.0;
    if (number.back() == '.') number.pop_back();
    if (number.front() == '.') number.insert(number.begin(), '0');
    double value = 0.0;   // from_chars ignores the locale's decimal point
    const auto read = std::from_chars(number.data(), number.data() + number.size(), value);
    if (read.ec == std::errc::result_out_of_range) {
        // Too long for a double: huge if it has a whole part, else as good as 0.
        const bool whole = number.find_first_not_of('0') < number.find('.');
        return whole ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return value;
}

double QuotientByForm(std::string_view text, double value)
{
    if (!text.empty() && text.front() == '.') return -999.0;
    if (!text.empty() && text.back() == '0' && text.find('.') != std::string_view::npos) return -998.0;
    return value;
}

bool MatchesStored(double typed, float stored)
{
    // Beyond the float range the conversion is undefined, and no stored
    // answer is that large.
    if (!(std::fabs(typed) <= std::numeric_limits<float>::max())) return false;
    return static_cast<float>(typed) == stored;
}

}  // namespace mirute
