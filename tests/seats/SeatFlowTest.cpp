#include "tests/support/DrillFixture.h"

namespace mirute::test {
namespace {

using SeatFlowTest = DrillTest;

// Sign-in, level start, a right answer and the row menu, each seen on the
// screen, the board and in the record file.
TEST_F(SeatFlowTest, ASetFromSignInToTheRowMenu)
{
    clock.Set(9, 5, 30);
    SignIn(2, "あいう", 5);
    EXPECT_EQ(screen.Seen(2), "level menu");
    EXPECT_EQ(Seat(2).QuestionTotal, 5);

    StartLevel(2, 0);
    EXPECT_EQ(screen.Seen(2), "board");
    EXPECT_TRUE(screen.IsVisible(2, SeatControl::Keypad));
    EXPECT_EQ(board.rows[2].header, "レベル 1 ( 1)  せいせき：");
    EXPECT_EQ(screen.At(2).active, AnswerBoxId::Quotient);

    clock.Advance(4);
    AnswerRight(2);
    EXPECT_EQ(board.rows[2].marksShown, 1);
    EXPECT_EQ(beeper.beeps, 1);
    EXPECT_EQ(Seat(2).QuestionNumber(), 2);

    RowMenu(drill, 2);
    EXPECT_EQ(screen.Seen(2), "level menu");
    const auto lines = Lines(Seat(2).RecordPath);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "ミルテ 'あいう'");
    EXPECT_EQ(lines[1], "レベル01,'スタート','09:05:30'");
    EXPECT_EQ(lines[3], "レベル01,'メニューへもどる','09:05:34'");
    EXPECT_EQ(screen.Seen(1), "sign-in");   // the other seats are untouched
    EXPECT_TRUE(board.rows[1].header.empty());
}

}  // namespace
}  // namespace mirute::test
