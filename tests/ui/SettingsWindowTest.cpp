// The teacher's settings in the running window: the defaults, and "設定"
// in the record viewer, whose choice every seat follows at once.
#include <QCheckBox>
#include <QSettings>
#include <QTimer>

#include "tests/ui/GuiFixture.h"
#include "ui/viewer/Form2.h"
#include "ui/viewer/SettingsDialog.h"

namespace mirute::test {
namespace {

class SettingsWindowTest : public GuiTest {
protected:
    std::string UserFile() const { return (folder / "config" / "mirute" / "mirute.conf").string(); }

    void MissThreeTimes(int seat)
    {
        for (int i = 0; i < 3; ++i) AnswerWrong(seat);
    }
    void FinishWithAMiss(int seat)
    {
        MissThreeTimes(seat);
        for (int i = 0; i < 10 && !form->IsVisible(seat, SeatControl::ResultPicture); ++i) AnswerRight(seat);
    }

    // Opens the viewer, presses "設定", sets the boxes and presses 保存 (or
    // やめる), then closes the viewer again.
    void ChooseSettings(bool showRightAnswer, bool review, bool save = true)
    {
        form->UseSettingsFiles({UserFile(), ""});
        QTimer::singleShot(0, [&] {
            Form2* viewer = Viewer();
            if (viewer == nullptr) return;
            Click(viewer->Command3());
            if (SettingsDialog* dialog = form->Settings()) {
                EXPECT_TRUE(dialog->isVisible());
                dialog->RightAnswerBox()->setChecked(showRightAnswer);
                dialog->ReviewBox()->setChecked(review);
                Click(save ? dialog->SaveButton() : dialog->CancelButton());
            }
            Click(viewer->Command1());
        });
        Click(form->Command20());
    }
};

TEST_F(SettingsWindowTest, ByDefaultNoAnswerIsShownAndTheReviewButtonIs)
{
    SignIn(1, "あ", 5);
    StartLevel(1, 0);
    MissThreeTimes(1);
    EXPECT_FALSE(form->Row(1).Label5->isVisible());
    for (int i = 0; i < 10 && !form->IsVisible(1, SeatControl::ResultPicture); ++i) AnswerRight(1);
    EXPECT_TRUE(form->Row(1).Command21->isVisible());
}

TEST_F(SettingsWindowTest, TheDialogSavesAndEverySeatFollowsAtOnce)
{
    SignIn(1, "あ", 5);
    SignIn(2, "い", 5);
    StartLevel(1, 0);
    StartLevel(2, 0);
    FinishWithAMiss(1);   // seat 1 on its result picture, with its review button
    ASSERT_TRUE(form->Row(1).Command21->isVisible());

    ChooseSettings(true, false);
    EXPECT_TRUE(state.Settings.ShowRightAnswer);
    EXPECT_FALSE(state.Settings.Review);
    EXPECT_FALSE(form->Row(1).Command21->isVisible());   // the shown picture follows
    MissThreeTimes(2);   // a seat in the middle of a set shows the answer from now on
    EXPECT_TRUE(form->Row(2).Label5->isVisible());

    QSettings saved(QString::fromStdString(UserFile()), QSettings::IniFormat);
    EXPECT_EQ(saved.value("drill/ShowRightAnswer").toString(), "true");
    EXPECT_EQ(saved.value("drill/Review").toString(), "false");

    // やめる changes nothing; turning the answer off leaves the one shown
    // until that seat's next check.
    ChooseSettings(false, true, false);
    EXPECT_TRUE(state.Settings.ShowRightAnswer);
    ChooseSettings(false, true);
    EXPECT_TRUE(form->Row(1).Command21->isVisible());
    EXPECT_TRUE(form->Row(2).Label5->isVisible());
    AnswerWrong(2);
    EXPECT_FALSE(form->Row(2).Label5->isVisible());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SettingsWindowTest, ASettingThatCannotBeSavedStillHoldsAndSaysSo)
{
    std::ofstream(folder / "config") << "a file where the folder should be";
    ChooseSettings(true, true);
    EXPECT_TRUE(state.Settings.ShowRightAnswer);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].find("保存できませんでした"), std::string::npos);
}

}  // namespace
}  // namespace mirute::test
