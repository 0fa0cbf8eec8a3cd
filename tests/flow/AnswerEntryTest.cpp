/*
 * Drives the answer boxes of three seats through the on-screen keypad, the computer keyboard and
 * input method commits. Each seat has a level 5 question on the board. The tests check that each
 * key types into its own seat only, into whichever box is active (shown pink), and that erase and
 * recall empty both boxes without moving the active box. Keyboard and input method text is
 * filtered to digits and points, with fullwidth forms turned into ASCII.
 */
#include <QInputMethodEvent>

#include "tests/flow/FlowFixture.h"

namespace mirute::test {
namespace {

// Pink marks the active answer box; the other box of the row stays white.
const QColor Pink(255, 200, 200), WhiteBack(255, 255, 255);

// Three seats, each with a question on the board.
class AnswerEntryTest : public FlowTest {
protected:
    void SetUp() override
    {
        FlowTest::SetUp();
        for (int s = 1; s <= 3; ++s) {
            SignIn(s, QString("p%1").arg(s));
            // Starting levels in seats 1, 2 and 3 in that order leaves seat 3 as the current seat,
            // which the first test expects to stay unchanged.
            StartLevel(s, 4);
        }
    }
    QString Quotient(int s) { return form->Row(s).Text1->text(); }
    QString Remainder(int s) { return form->Row(s).Text3->text(); }
    void ClearAll()
    {
        for (int s = 1; s <= 3; ++s) {
            form->Row(s).Text1->clear();
            form->Row(s).Text3->clear();
        }
    }
};

TEST_F(AnswerEntryTest, EachOfTheThirtyKeysTypesItsCaptionInItsOwnSeat)
{
    // The ends of each seat's keypad, counted the other way in seats 2 and 3.
    const struct {
        int index, seat;
        const char* digit;
    } ends[] = {{0, 1, "0"}, {9, 1, "9"}, {19, 2, "0"}, {10, 2, "9"}, {29, 3, "0"}, {20, 3, "9"}};
    for (const auto& e : ends) {
        ClearAll();
        Click(Command6(e.index));
        EXPECT_EQ(Quotient(e.seat), e.digit) << "index " << e.index;
    }

    for (int index = 0; index < 30; ++index) {
        SCOPED_TRACE(index);
        QPushButton* key = Command6(index);
        // Indices 0 to 9 belong to seat 1, 10 to 19 to seat 2 and 20 to 29 to seat 3; for example,
        // index 17 gives 17 / 10 + 1 = 2.
        const int seat = index / 10 + 1;
        EXPECT_TRUE(form->Row(seat).Picture6->isAncestorOf(key));
        // The boxes are cleared before each key so that a digit left by the previous index cannot
        // pass for this one.
        ClearAll();
        Click(key);
        for (int s = 1; s <= 3; ++s) {
            EXPECT_EQ(Quotient(s), s == seat ? key->text() : QString()) << "seat " << s;
            EXPECT_EQ(Remainder(s), "");
        }
    }
    // Still 3 from SetUp, so none of the thirty presses changed the current seat.
    EXPECT_EQ(state.CurrentSeat, 3) << "keys do not pick the seat";
}

TEST_F(AnswerEntryTest, PointKeyAppendsAsciiPointsEvenTwice)
{
    Type(2, "1");
    // Command11 is the point key; a second point right after the first is accepted too.
    Click(form->Row(2).Command11);
    Click(form->Row(2).Command11);
    Type(2, "5");
    EXPECT_EQ(Quotient(2), "1..5");
    EXPECT_EQ(Quotient(1), "");
    EXPECT_EQ(Quotient(3), "");
}

TEST_F(AnswerEntryTest, KeysGoToTheRemainderBoxOnceItIsClicked)
{
    SeatRow& row = form->Row(3);
    Type(3, "12");
    Click(row.Text3);
    // 1 stands for the remainder box and 0 for the quotient box.
    EXPECT_EQ(Seat(3).ActiveAnswerBox, 1);
    EXPECT_EQ(Back(row.Text1), WhiteBack);
    EXPECT_EQ(Back(row.Text3), Pink);
    Type(3, "0.5");
    EXPECT_EQ(Quotient(3), "12");
    EXPECT_EQ(Remainder(3), "0.5");

    Click(row.Text1);
    EXPECT_EQ(Seat(3).ActiveAnswerBox, 0);
    EXPECT_EQ(Back(row.Text1), Pink);
    EXPECT_EQ(Back(row.Text3), WhiteBack);
    // The 3 goes onto the end of "12" in the quotient box, while the remainder box keeps its text.
    Type(3, "3");
    EXPECT_EQ(Quotient(3), "123");
    EXPECT_EQ(Remainder(3), "0.5");
    EXPECT_EQ(Seat(2).ActiveAnswerBox, 0) << "another seat's box stays as it was";
}

TEST_F(AnswerEntryTest, EraseEmptiesBothBoxesAndKeepsTheActiveBox)
{
    SeatRow& row = form->Row(2);
    Type(2, "4.2");
    Click(row.Text3);
    Type(2, "1");
    Type(1, "7");

    // Command7 is the erase key; seat 1's "7", typed just before, shows that only seat 2 is
    // emptied.
    Click(row.Command7);
    EXPECT_EQ(Quotient(2), "");
    EXPECT_EQ(Remainder(2), "");
    EXPECT_EQ(Seat(2).ActiveAnswerBox, 1);
    EXPECT_EQ(Back(row.Text1), WhiteBack);
    EXPECT_EQ(Back(row.Text3), Pink);
    EXPECT_EQ(Quotient(1), "7");
    // The next digit lands in the remainder box, which stayed active through the erase.
    Type(2, "8");
    EXPECT_EQ(Remainder(2), "8");
}

TEST_F(AnswerEntryTest, RecallBeforeAnyCheckGivesTwoEmptyBoxes)
{
    SeatRow& row = form->Row(1);
    Type(1, "12");
    Click(row.Text3);
    Type(1, "3");

    // Command15 is recall; with no check made yet there is nothing to bring back, so both boxes
    // come back empty while the remainder box stays active.
    Click(row.Command15);
    EXPECT_EQ(Quotient(1), "");
    EXPECT_EQ(Remainder(1), "");
    EXPECT_EQ(Seat(1).ActiveAnswerBox, 1);
    EXPECT_EQ(Back(row.Text3), Pink);
}

// The computer keyboard types what the keypad can: digits and points, with
// fullwidth forms turned into ASCII.
TEST_F(AnswerEntryTest, KeyboardTypesOnlyDigitsAndPoints)
{
    for (AnswerBox* box : {form->Row(1).Text1, form->Row(2).Text3}) {
        SCOPED_TRACE(box->objectName().toStdString());
        // Each box gets the same mix. The "1" is kept and the "a" refused. The fullwidth two and
        // point become "2" and ".", and the hiragana is dropped. Then "5" is kept and "-" refused,
        // giving "12.5" with the cursor at its end, 4.
        QTest::keyClicks(box, "1a");
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString("２"), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString("．"), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString("あ"), Qt::NoModifier);
        QTest::keyClicks(box, "5-");
        EXPECT_EQ(box->text(), "12.5");
        EXPECT_EQ(box->cursorPosition(), 4);
    }
}

// A refused key leaves the box as it was, also over a selection, while
// editing keys and shortcuts keep working.
TEST_F(AnswerEntryTest, RefusedKeyDoesNotReplaceTheSelection)
{
    AnswerBox* box = form->Row(2).Text1;
    Type(2, "12");
    // With everything selected, a refused key must not act as a replacing keystroke, so "12"
    // survives both the letter and the hiragana.
    box->selectAll();
    QTest::keyClick(box, 'a');
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString("あ"), Qt::NoModifier);
    EXPECT_EQ(box->text(), "12");

    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "1");
    // Ctrl+A still selects all, so the 7 replaces the "1" rather than following it.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, '7');
    EXPECT_EQ(box->text(), "7");
}

TEST_F(AnswerEntryTest, InputMethodCommitIsTurnedIntoAscii)
{
    AnswerBox* box = form->Row(3).Text1;
    QInputMethodEvent commit;
    // The fullwidth three, point and five arrive in one commit and become "3.5".
    commit.setCommitString("３．５");
    QApplication::sendEvent(box, &commit);
    EXPECT_EQ(box->text(), "3.5");

    QInputMethodEvent mixed;
    // Only the fullwidth seven passes the filter; the letter and the hiragana are dropped, so just
    // "7" is appended.
    mixed.setCommitString("ｘ７ねん");
    QApplication::sendEvent(box, &mixed);
    EXPECT_EQ(box->text(), "3.57");

    // Then the keypad goes on at the end.
    Type(3, "1");
    EXPECT_EQ(box->text(), "3.571");
}

TEST_F(AnswerEntryTest, TypingInTheMiddleKeepsTheCursorAfterTheKeptCharacters)
{
    AnswerBox* box = form->Row(1).Text1;
    box->setText("19");
    box->setCursorPosition(1);
    QInputMethodEvent commit;
    // The cursor sits after the "1". Of the committed text only the fullwidth two is kept and
    // inserted there, and the cursor ends just after it, at 2, not three places on.
    commit.setCommitString("a２b");
    QApplication::sendEvent(box, &commit);
    EXPECT_EQ(box->text(), "129");
    EXPECT_EQ(box->cursorPosition(), 2);
}

}  // namespace
}  // namespace mirute::test
