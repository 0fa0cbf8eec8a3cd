#include <gtest/gtest.h>

#include "problems/SeatHeader.h"

namespace mirute {
namespace {

SlotTable WithMarks(std::initializer_list<float> marks)   // question 1, 2, ...
{
    SlotTable slots{};
    int q = 1;
    for (float m : marks) slots[SlotIndex::QuestionMark(q++)] = m;
    return slots;
}

TEST(SeatHeaderText, LevelQuestionAndRecentMarks)
{
    struct Case {
        int level, q;
        SlotTable slots;
        const char* text;
    };
    const Case cases[] = {
        {1, 1, WithMarks({}), "レベル 1 ( 1)  せいせき："},
        {1, 1, WithMarks({1}), "レベル 1 ( 1)  せいせき："},   // marks only from question 2 on
        {8, 3, WithMarks({1, 2}), "レベル 8 ( 3)  せいせき：○△"},
        {9, 2, WithMarks({3}), "わり算のふく習 ( 2)  せいせき：×"},
        {10, 4, WithMarks({1, 0, 2}), "レベル10 ( 4)  せいせき：○△"},
        {6, 10, WithMarks({3, 1, 1, 2, 1, 1, 1, 3, 2}), "レベル 6 (10)  せいせき：×○○△○○○×△"},
        // the question itself counts once it has its mark
        {5, 10, WithMarks({3, 1, 1, 2, 1, 1, 1, 3, 2, 1}), "レベル 5 (10)  せいせき：×○○△○○○×△○"},
        // from question 11 on only the last nine earlier questions
        {2, 12, WithMarks({3, 3, 2, 1, 1, 1, 1, 1, 1, 1, 1}), "レベル 2 (12)  せいせき：△○○○○○○○○"},
        {3, 5, WithMarks({4, 1.5f, -1, 1}), "レベル 3 ( 5)  せいせき：○"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SeatHeaderText(c.level, c.q, c.slots), c.text);
    }
}

}  // namespace
}  // namespace mirute
