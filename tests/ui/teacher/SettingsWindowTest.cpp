// The teacher's settings in the running drill: the defaults, and a change
// to the settings file (which the teacher's window writes), which every
// seat follows at once; nothing on the drill's screen changes a setting.
#include <QAbstractButton>
#include <QLabel>
#include <QTimer>

#include "tests/support/GuiFixture.h"
#include "ui/viewer/RecordViewer.h"

namespace mirute::test {
namespace {

class SettingsWindowTest : public GuiTest {
protected:
    std::filesystem::path UserFile() const { return folder / "config" / "mirute" / "mirute.conf"; }

    void MissThreeTimes(int seat)
    {
        for (int i = 0; i < 3; ++i) AnswerWrong(seat);
    }
    void FinishWithAMiss(int seat)
    {
        MissThreeTimes(seat);
        for (int i = 0; i < 10 && !form->IsVisible(seat, SeatControl::ResultPicture); ++i) AnswerRight(seat);
    }
    void WriteUserFile(const std::string& text)
    {
        std::filesystem::create_directories(UserFile().parent_path());
        std::ofstream(UserFile()) << text;
    }
};

TEST_F(SettingsWindowTest, ByDefaultNoAnswerIsShownAndTheReviewButtonIs)
{
    SignIn(1, "あ", 5);
    StartLevel(1, 0);
    MissThreeTimes(1);
    EXPECT_FALSE(form->Row(1).rightAnswerLabel->isVisible());
    for (int i = 0; i < 10 && !form->IsVisible(1, SeatControl::ResultPicture); ++i) AnswerRight(1);
    EXPECT_TRUE(form->Row(1).reviewButton->isVisible());
}

TEST_F(SettingsWindowTest, EverySeatFollowsTheSettingsFile)
{
    form->UseSettingsFiles({UserFile().string(), ""});
    SignIn(1, "あ", 5);
    SignIn(2, "い", 5);
    StartLevel(1, 0);
    StartLevel(2, 0);
    FinishWithAMiss(1);   // seat 1 on its result picture, with its review button
    ASSERT_TRUE(form->Row(1).reviewButton->isVisible());

    // The folder did not exist when the drill started; the change is seen
    // by the drill's own look at the file within a second or so.
    WriteUserFile("[drill]\nShowRightAnswer=true\nReview=false\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return state.Settings.ShowRightAnswer; }, 10000));
    EXPECT_FALSE(state.Settings.Review);
    EXPECT_FALSE(form->Row(1).reviewButton->isVisible());   // the shown picture follows
    MissThreeTimes(2);   // a seat in the middle of a set shows the answer from now on
    EXPECT_TRUE(form->Row(2).rightAnswerLabel->isVisible());

    // Turning the answer off leaves the one shown until that seat's next check.
    WriteUserFile("[drill]\nShowRightAnswer=false\n");
    form->FollowSettingsFiles();
    EXPECT_TRUE(form->Row(1).reviewButton->isVisible());
    EXPECT_TRUE(form->Row(2).rightAnswerLabel->isVisible());
    AnswerWrong(2);
    EXPECT_FALSE(form->Row(2).rightAnswerLabel->isVisible());
    EXPECT_TRUE(messages.shown.empty());
}

// What a pupil can reach from the drill's screen at 1024 x 768: the record
// viewer shows the list and a file, with one button back; nothing there or
// on the main window opens the summary or the settings.
TEST_F(SettingsWindowTest, ThePupilsScreenHasNoTeachersTool)
{
    form->resize(1024, 768);
    SignIn(1, "あ", 5);
    StartLevel(1, 0);
    AnswerWrong(1);

    auto texts = [](QWidget* window) {
        QStringList all;
        for (auto* button : window->findChildren<QAbstractButton*>()) all << button->text();
        for (auto* label : window->findChildren<QLabel*>()) all << label->text();
        return all;
    };
    QStringList viewerButtons, viewerTexts;
    QTimer::singleShot(0, [&] {
        RecordViewer* viewer = Viewer();
        if (viewer == nullptr) return;
        for (auto* button : viewer->findChildren<QAbstractButton*>()) viewerButtons << button->text();
        viewerTexts = texts(viewer);
        Click(viewer->BackButton());
    });
    Click(form->ViewerButton());
    EXPECT_EQ(viewerButtons, QStringList{QString::fromUtf8("もどる")});

    const QStringList all = texts(form.get()) + viewerTexts;
    for (const char* tool : {"まとめ", "設定", "先生", "正しい"})
        EXPECT_FALSE(all.join("|").contains(QString::fromUtf8(tool))) << tool;
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible() && window != form.get()) << window->objectName().toStdString();
}

}  // namespace
}  // namespace mirute::test
