#include "problems/SeatHeader.h"

#include <algorithm>

namespace mirute {
namespace {

// Digits right-aligned in two characters: 3 gives " 3", 10 gives "10".
std::string N2(int n)
{
    std::string digits = std::to_string(n);
    return digits.size() < 2 ? " " + digits : digits;
}

const char* MarkText(float mark)
{
    if (mark == 1.0f) return "○";
    if (mark == 2.0f) return "△";
    if (mark == 3.0f) return "×";
    return "";
}

}  // namespace

std::string SeatHeaderText(int level, int q, const SlotTable& slots)
{
    std::string marks;
    if (q > 1) {
        // The question itself is included: it reads 0 while still open.
        const int first = q > 10 ? q - 9 : 1;
        const int last = std::min(q, LastQuestionBlock);   // blocks past 99 do not exist
        for (int i = first; i <= last; ++i) {
            marks += MarkText(slots[static_cast<size_t>(SlotIndex::QuestionMark(i))]);
        }
    }
    const std::string number = " (" + N2(q) + ")  せいせき：";
    if (level == 9) return "わり算のふく習" + number + marks;
    return "レベル" + N2(level) + number + marks;
}

}  // namespace mirute
