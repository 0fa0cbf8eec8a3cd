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

const char* MarkText(QuestionResult mark)
{
    switch (mark) {
    case QuestionResult::FirstTry: return "○";
    case QuestionResult::LaterTry: return "△";
    case QuestionResult::Missed: return "×";
    case QuestionResult::Open: break;
    }
    return "";
}

}  // namespace

std::string SeatHeaderText(int level, int q, const QuestionTable& questions)
{
    std::string marks;
    if (q > 1) {
        // The question itself is included: it shows nothing while still open.
        const int first = q > 10 ? q - 9 : 1;
        const int last = std::min(q, LastQuestion);   // questions past 99 do not exist
        for (int i = first; i <= last; ++i) marks += MarkText(questions[static_cast<size_t>(i)].Mark);
    }
    const std::string number = " (" + N2(q) + ")  せいせき：";
    if (level == 9) return "わり算のふく習" + number + marks;
    return "レベル" + N2(level) + number + marks;
}

}  // namespace mirute
