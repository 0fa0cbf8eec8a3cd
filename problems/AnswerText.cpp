/*
 * Turns a value held times its scale into the decimal text a pupil types, and joins dividend,
 * divisor, quotient and any remainder into one answer line.
 */
#include "problems/AnswerText.h"

#include <cassert>

namespace mirute {

std::string DecimalText(int timesScale, int scale)
{
    assert(timesScale >= 0 && (scale == 1 || scale == 10 || scale == 100));
    std::string text = std::to_string(timesScale / scale);
    int fraction = timesScale % scale;
    if (fraction == 0) return text;

    std::string digits;
    // Writes one digit per decimal place, highest first: 525 at scale 100 leaves 25, giving '2'
    // then '5', so "5.25"; 150 at scale 100 gives "50", trimmed to "1.5".
    for (int place = scale / 10; place >= 1; place /= 10) {
        digits += static_cast<char>('0' + fraction / place);
        fraction %= place;
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    return text + "." + digits;
}

std::string RightAnswerText(const GeneratedProblem& p)
{
    std::string text = DecimalText(p.DividendTimesScale, p.Scale) + " ÷ " + std::to_string(p.Divisor) + " = " +
                       DecimalText(p.QuotientTimesScale, p.Scale);
    if (p.RemainderTimesScale != 0) text += " あまり " + DecimalText(p.RemainderTimesScale, p.Scale);
    return text;
}

}  // namespace mirute
