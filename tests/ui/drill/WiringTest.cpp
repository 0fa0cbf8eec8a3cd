/*
 * Checks that each seat's controls reach their handlers. Controls are found by object name plus a
 * zero-based seat suffix, such as Text2_0 for seat 1. The window's seat-control calls are also
 * checked against the named widgets. Named looks a widget up and records a failure when it is
 * absent; ClickNamed, Hidden and TextOf build on it. The first test walks each seat through
 * sign-in, every level button, the answer boxes and keys, check, and the result and all-right
 * pictures. The other tests cover SetVisible and IsVisible, name and box text, the score label and
 * focus on the sign-in panel.
 */
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>

#include "tests/support/GuiFixture.h"

namespace mirute::test {
namespace {

// The main window as the drill's screen, and each control of a seat's row
// wired to its handler: every control is clicked once, by its name, and the
// handler's effect is seen. What the handlers do is tested on the fakes.
class WiringTest : public GuiTest {
protected:
    template <class W = QWidget>
    W* Named(const char* name, int seat) const
    {
        // The seat number is made zero-based for the name: seat 3 looks for name_2.
        W* w = form->findChild<W*>(QString("%1_%2").arg(name).arg(seat - 1));
        EXPECT_NE(w, nullptr) << name << " of seat " << seat;
        return w;
    }
    void ClickNamed(const char* name, int seat) { Click(Named(name, seat)); }
    bool Hidden(const char* name, int seat) const { return Named(name, seat)->isHidden(); }
    std::string TextOf(const char* name, int seat) const
    {
        return Named<QLineEdit>(name, seat)->text().toStdString();
    }
};

TEST_F(WiringTest, EveryControlOfEachSeatReachesItsHandler)
{
    // Each seat picks a different radio button, so seats 1, 2 and 3 get sets of 5, 8 and 10
    // questions.
    const char* options[] = {"Option1", "Option2", "Option3"};
    const int counts[] = {5, 8, 10};
    struct Level {
        const char* button;
        int level;
    };
    // Button names do not follow level order, and level 7 has no button here.
    const Level levels[] = {{"Command1", 1},  {"Command3", 2},  {"Command4", 3},  {"Command9", 4},  {"Command12", 5},
                            {"Command13", 6}, {"Command16", 8}, {"Command17", 9}, {"Command14", 10}};

    for (int s = 1; s <= 3; ++s) {
        SCOPED_TRACE(s);
        const std::string name = "p" + std::to_string(s);
        Named<QLineEdit>("Text2", s)->setText(QString::fromStdString(name));
        Named<QRadioButton>(options[s - 1], s)->setChecked(true);
        ClickNamed("Command19", s);
        EXPECT_EQ(state.Seat(s).QuestionTotal, counts[s - 1]);
        // rfind with position 0 returns 0 only when the path starts with the records folder, the
        // name and an underscore.
        EXPECT_EQ(state.Seat(s).RecordPath.rfind(Records() + name + "_", 0), 0u);
        EXPECT_TRUE(Hidden("Picture8", s));

        for (const Level& l : levels) {
            SCOPED_TRACE(l.button);
            ClickNamed(l.button, s);
            EXPECT_EQ(state.Seat(s).QuestionNumber(), 1) << "the first question is on this seat's row";
            EXPECT_EQ(state.Seat(s).Level, l.level);
            EXPECT_TRUE(Hidden("Picture5", s));
            // Command18 brings the level menu back, so the next level button can be clicked.
            ClickNamed("Command18", s);
            EXPECT_FALSE(Hidden("Picture5", s));
        }

        // Level 1 is started again so the answer boxes and keys are live.
        ClickNamed("Command1", s);
        ClickNamed("Text3", s);
        EXPECT_EQ(state.Seat(s).ActiveBox, AnswerBoxId::Remainder);
        // Command11 types a point into whichever box is active.
        ClickNamed("Command11", s);
        EXPECT_EQ(TextOf("Text3", s), ".");
        ClickNamed("Text1", s);
        EXPECT_EQ(state.Seat(s).ActiveBox, AnswerBoxId::Quotient);
        ClickNamed("Command11", s);
        EXPECT_EQ(TextOf("Text1", s), ".");
        // Command7 empties both boxes.
        ClickNamed("Command7", s);
        EXPECT_EQ(TextOf("Text1", s) + TextOf("Text3", s), "");

        // The previous texts are set directly, so Command15 can be seen copying them back into the
        // boxes.
        state.Seat(s).PrevQuotientText = "9";
        state.Seat(s).PrevRemainderText = "8";
        ClickNamed("Command15", s);
        EXPECT_EQ(TextOf("Text1", s), "9");
        EXPECT_EQ(TextOf("Text3", s), "8");

        ClickNamed("Command5", s);
        EXPECT_EQ(state.Seat(s).Record(1).Tries, 1);
        // Beeps accumulate across seats: after seat 1's check there is 1, after seat 2's there are
        // 2, and so on.
        EXPECT_EQ(beeper.beeps, s);

        form->SetVisible(s, SeatControl::ResultPicture, true);
        state.Seat(s).MissCount = 2;
        // Command2 must hide the result picture and reset MissCount from 2 to 0.
        ClickNamed("Command2", s);
        EXPECT_TRUE(Hidden("Picture7", s));
        EXPECT_EQ(state.Seat(s).MissCount, 0);
        form->SetVisible(s, SeatControl::AllRightPicture, true);
        ClickNamed("Command10", s);
        EXPECT_TRUE(Hidden("Picture9", s));

        // No handler hides the recall and row menu buttons or the remainder label.
        for (const char* shown : {"Command15", "Command18", "Label4"}) EXPECT_FALSE(Hidden(shown, s)) << shown;
    }
    // No message box was asked for during the whole walk through all three seats.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(WiringTest, EachSeatControlIsItsOwnWidget)
{
    struct Control {
        SeatControl control;
        const char* name;
    };
    const Control controls[] = {
        {SeatControl::SignInPanel, "Picture8"},   {SeatControl::LevelMenu, "Picture5"},
        {SeatControl::ResultPicture, "Picture7"}, {SeatControl::AllRightPicture, "Picture9"},
        {SeatControl::QuotientBox, "Text1"},      {SeatControl::RemainderBox, "Text3"},
        {SeatControl::CheckButton, "Command5"},   {SeatControl::Keypad, "Picture6"},
        {SeatControl::ReviewButton, "Command21"},
    };
    for (int s = 1; s <= 3; ++s) {
        for (const Control& c : controls) {
            SCOPED_TRACE(std::string(c.name) + " of seat " + std::to_string(s));
            // Both states are set for each control, so a call reaching another seat's widget would
            // show up as a mismatch.
            for (bool visible : {true, false}) {
                form->SetVisible(s, c.control, visible);
                EXPECT_EQ(Hidden(c.name, s), !visible);
                EXPECT_EQ(form->IsVisible(s, c.control), visible);
            }
        }
        Named<QLineEdit>("Text2", s)->setText("なまえ");
        EXPECT_EQ(form->NameText(s), "なまえ");
        form->ShowBoxText(s, AnswerBoxId::Quotient, "1.5");
        form->ShowBoxText(s, AnswerBoxId::Remainder, "0.2");
        EXPECT_EQ(TextOf("Text1", s), "1.5");
        EXPECT_EQ(TextOf("Text3", s), "0.2");
    }
}

// The score label widens to show every mark of a long set, never below its
// own width.
TEST_F(WiringTest, TheScoreTextGoesToTheResultPictureAndWidensItsLabel)
{
    // A five-mark score and a ten-mark score, the second longer than the first.
    for (const std::string score : {"出題数(5) ○○○○×", "出題数(10) ○○○○○○○○××"}) {
        form->SetScoreText(2, score);
        QLabel* label = Named<QLabel>("Label2", 2);
        EXPECT_EQ(label->text().toStdString(), score);
        EXPECT_GE(label->width(), label->sizeHint().width());
        // However short the text, the label stays at least 105 pixels wide.
        EXPECT_GE(label->width(), 105);
    }
}

TEST_F(WiringTest, ClickOnTheSignInPanelFocusesTheNameBox)
{
    // Keyboard focus is only given inside an active window, so the window is activated and waited
    // for.
    QApplication::setActiveWindow(form.get());
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Focus starts on seat 1's name box, so the move to seat 3's box can be seen.
    form->Row(1).nameBox->setFocus();
    ASSERT_TRUE(form->Row(1).nameBox->hasFocus());

    // Away from the panel's own controls.
    QTest::mouseClick(form->Row(3).signInPanel, Qt::LeftButton, {}, QPoint(10, 200));

    EXPECT_EQ(QApplication::focusWidget(), form->Row(3).nameBox);
    EXPECT_TRUE(form->Row(3).nameBox->hasFocus());
}

}  // namespace
}  // namespace mirute::test
