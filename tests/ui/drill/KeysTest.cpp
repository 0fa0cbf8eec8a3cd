#include <QInputMethodEvent>

#include "tests/support/GuiFixture.h"

namespace mirute::test {
namespace {

// Three seats, each with a question on the board: the keypads' keys and
// the computer keyboard in the answer boxes.
class KeysTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        for (int s = 1; s <= 3; ++s) {
            SignIn(s, QString("p%1").arg(s));
            StartLevel(s, 4);
        }
    }
    QString Quotient(int s) { return form->Row(s).quotientBox->text(); }
    QString Remainder(int s) { return form->Row(s).remainderBox->text(); }
    // The erase key of every seat: the seats hold the typed answers.
    void ClearAll()
    {
        for (int s = 1; s <= 3; ++s) Click(form->Row(s).eraseKey);
    }
};

TEST_F(KeysTest, EachOfTheThirtyKeysTypesItsCaptionInItsOwnSeat)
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
        const int seat = index / 10 + 1;
        EXPECT_TRUE(form->Row(seat).keypad->isAncestorOf(key));
        ClearAll();
        Click(key);
        for (int s = 1; s <= 3; ++s) {
            EXPECT_EQ(Quotient(s), s == seat ? key->text() : QString()) << "seat " << s;
            EXPECT_EQ(Remainder(s), "");
        }
    }
}

// The computer keyboard types what the keypad can: digits and points, with
// fullwidth forms turned into ASCII.
TEST_F(KeysTest, KeyboardTypesOnlyDigitsAndPoints)
{
    for (AnswerBox* box : {form->Row(1).quotientBox, form->Row(2).remainderBox}) {
        SCOPED_TRACE(box->objectName().toStdString());
        QTest::keyClicks(box, "1a");
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString("２"), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString("．"), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString("あ"), Qt::NoModifier);
        QTest::keyClicks(box, "5-");
        EXPECT_EQ(box->text(), "12.5");
        EXPECT_EQ(box->cursorPosition(), 4);
    }
    // The seats hold what the boxes show, for the check to read.
    EXPECT_EQ(state.Seat(1).TypedQuotient, "12.5");
    EXPECT_EQ(state.Seat(2).TypedRemainder, "12.5");
    EXPECT_EQ(state.Seat(2).TypedQuotient, "");
}

// A refused key leaves the box as it was, also over a selection, while
// editing keys and shortcuts keep working.
TEST_F(KeysTest, RefusedKeyDoesNotReplaceTheSelection)
{
    AnswerBox* box = form->Row(2).quotientBox;
    Type(2, "12");
    box->selectAll();
    QTest::keyClick(box, 'a');
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString("あ"), Qt::NoModifier);
    EXPECT_EQ(box->text(), "12");

    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "1");
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, '7');
    EXPECT_EQ(box->text(), "7");
}

TEST_F(KeysTest, InputMethodCommitIsTurnedIntoAscii)
{
    AnswerBox* box = form->Row(3).quotientBox;
    QInputMethodEvent commit;
    commit.setCommitString("３．５");
    QApplication::sendEvent(box, &commit);
    EXPECT_EQ(box->text(), "3.5");

    QInputMethodEvent mixed;
    mixed.setCommitString("ｘ７ねん");
    QApplication::sendEvent(box, &mixed);
    EXPECT_EQ(box->text(), "3.57");

    // Then the keypad goes on at the end.
    Type(3, "1");
    EXPECT_EQ(box->text(), "3.571");
}

TEST_F(KeysTest, TypingInTheMiddleKeepsTheCursorAfterTheKeptCharacters)
{
    AnswerBox* box = form->Row(1).quotientBox;
    Type(1, "19");
    box->setCursorPosition(1);
    QInputMethodEvent commit;
    commit.setCommitString("a２b");
    QApplication::sendEvent(box, &commit);
    EXPECT_EQ(box->text(), "129");
    EXPECT_EQ(box->cursorPosition(), 2);
}

}  // namespace
}  // namespace mirute::test
