#include <gtest/gtest.h>

#include "problems/SeatHeader.h"

namespace mirute {
namespace {

// Marks of question 1, 2, ...: 0 open, 1 ○, 2 △, 3 ×.
QuestionTable WithMarks(std::initializer_list<int> marks)
{
    QuestionTable questions{};
    int q = 1;
    for (int m : marks) questions[static_cast<size_t>(q++)].Mark = static_cast<QuestionResult>(m);
    return questions;
}

TEST(SeatHeaderText, LevelQuestionAndRecentMarks)
{
    struct Case {
        int level, q;
        QuestionTable questions;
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
        {3, 5, WithMarks({0, 0, 0, 1}), "レベル 3 ( 5)  せいせき：○"},   // open questions show nothing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SeatHeaderText(c.level, c.q, c.questions), c.text);
    }
}

}  // namespace
}  // namespace mirute
