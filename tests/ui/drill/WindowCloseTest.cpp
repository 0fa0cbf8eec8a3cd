/*
 * Checks the drill window's quit paths: the quit button and closing through the frame both ask
 * QuitQuestion through the message-box service. Neither answer changes any seat's fields or record
 * file. QuitTest's SetUp puts the three seats at different stages, then snapshots their fields and
 * the first two seats' record lines. Each test answers with the fake's scripted replies and
 * compares against that snapshot. The last test drives DialogMessageBoxes with real QMessageBox
 * dialogs, pressing their buttons from a zero-delay timer.
 */
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <tuple>

#include "seats/QuitQuestion.h"
#include "tests/support/GuiFixture.h"
#include "ui/platform/SystemServices.h"

namespace mirute::test {
namespace {

// Packs the seat's fields into a tuple so that one == compares them all; a field left out here
// goes unchecked.
auto Fields(const SeatState& s)
{
    return std::make_tuple(s.Level, s.QuestionTotal, s.RecordPath, s.SecondRecordPath, s.LevelStartTime,
                           s.ElapsedSeconds, s.QuestionStartElapsed, s.ProblemText, s.TypedQuotient,
                           s.TypedRemainder, s.ActiveBox, s.PrevQuotientText, s.PrevRemainderText, s.MissCount,
                           s.MissCounted, s.Question, s.Questions);
}

// The quit button and the window's frame: they ask the quit question, and
// quitting writes nothing and changes no seat. Seat 1 is in the middle of a
// set with a miss and a typed answer, seat 2 at its level menu, seat 3 not
// signed in.
class QuitTest : public GuiTest {
protected:
    SeatState& Seat(int seat) { return state.Seat(seat); }
    std::vector<std::string> FileLines(int seat) { return Lines(Seat(seat).RecordPath); }

    void SetUp() override
    {
        GuiTest::SetUp();
        SignIn(1, "あいう", 5);
        StartLevel(1, 7);   // level 9
        AnswerRight(1);
        AnswerWrong(1);
        Type(1, "4");
        SignIn(2, "かきく", 5);
        // The clock moves on after the last action, so anything a quit derived from the time would
        // differ from the snapshot.
        clock.Advance(30);
        before1 = Fields(Seat(1));
        before2 = Fields(Seat(2));
        before3 = Fields(Seat(3));
        lines1 = FileLines(1);
        lines2 = FileLines(2);
        // Cleared so that shown holds only what the quit path asks.
        messages.shown.clear();
        quitText = QuitQuestion();
    }

    void ExpectNothingChanged()
    {
        EXPECT_TRUE(Fields(Seat(1)) == before1);
        EXPECT_TRUE(Fields(Seat(2)) == before2);
        EXPECT_TRUE(Fields(Seat(3)) == before3);
        EXPECT_EQ(FileLines(1), lines1);
        EXPECT_EQ(FileLines(2), lines2);
    }

    // decltype names the tuple type Fields returns; SeatState{} appears only in an unevaluated
    // operand.
    decltype(Fields(SeatState{})) before1, before2, before3;
    std::vector<std::string> lines1, lines2;
    std::string quitText;
};

TEST_F(QuitTest, NoLeavesEverySeatAsItWas)
{
    // The scripted reply false stands for No.
    messages.answers = {false};
    Click(form->QuitButton());
    EXPECT_EQ(messages.shown, std::vector<std::string>{quitText});
    EXPECT_TRUE(form->isVisible());
    ExpectNothingChanged();
    // The typed 4 is still in seat 1's quotient box after No.
    EXPECT_EQ(form->Row(1).quotientBox->text(), "4");
    EXPECT_FALSE(form->IsVisible(1, SeatControl::LevelMenu));
    EXPECT_TRUE(form->IsVisible(2, SeatControl::LevelMenu));
    EXPECT_TRUE(form->IsVisible(3, SeatControl::SignInPanel));
}

TEST_F(QuitTest, YesClosesTheWindowWithoutWritingOrAskingTwice)
{
    messages.answers = {true};
    Click(form->QuitButton());
    // Exactly one question was shown, so the quit was not asked twice.
    EXPECT_EQ(messages.shown, std::vector<std::string>{quitText});
    EXPECT_FALSE(form->isVisible());
    ExpectNothingChanged();
}

TEST_F(QuitTest, ClosingThroughTheFrameAsksTheSameQuestion)
{
    messages.answers = {false};
    // close() returns false when the close is refused after No.
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(messages.shown, std::vector<std::string>{quitText});
    ExpectNothingChanged();

    messages.answers = {true};
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(form->isVisible());
    // The second close asks again, making two questions in all.
    EXPECT_EQ(messages.shown.size(), 2u);
    ExpectNothingChanged();
}

// The real message boxes: caption, text with the carriage return as a line
// break, and the buttons.
TEST(DialogMessageBoxes, CarryTheProgramNameAsCaption)
{
    DialogMessageBoxes boxes;
    QString title, text;
    QMessageBox::StandardButtons buttons;
    auto answer = [&](QMessageBox::StandardButton press) {
        // The timer fires inside the modal box's own event loop, which Inform or AskYesNo runs.
        QTimer::singleShot(0, [&, press] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            text = box->text();
            buttons = box->standardButtons();
            box->button(press)->click();
        });
    };

    answer(QMessageBox::Ok);
    boxes.Inform("こたえをタイプしてください。");
    EXPECT_EQ(title, QString::fromUtf8("ミルテ"));
    EXPECT_EQ(text, QString::fromUtf8("こたえをタイプしてください。"));
    EXPECT_EQ(buttons, QMessageBox::Ok);

    answer(QMessageBox::Yes);
    EXPECT_TRUE(boxes.AskYesNo(QuitQuestion()));
    EXPECT_EQ(title, QString::fromUtf8("ミルテ"));
    EXPECT_EQ(text, QString::fromUtf8("「ミルテ」を終わります。\nみなさん　おわりましたか？"));
    EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No);

    answer(QMessageBox::No);
    // Pressing No makes AskYesNo return false.
    EXPECT_FALSE(boxes.AskYesNo(QuitQuestion()));
}

}  // namespace
}  // namespace mirute::test
