/*
 * Covers the sign-in panel. An acceptable name creates the primary record file, named from the
 * name and the sign-in hour and minute. It also creates the second file when a second folder is
 * set, each file starting with a header line. Sign-in then shows the level menu and stores the
 * chosen question count. An empty name does nothing at all. Names unfit for a file name and
 * missing folders give the disk message and keep the sign-in panel. A name signed in again appends
 * to the primary file but restarts the second.
 */
#include <QApplication>

#include "tests/flow/FlowFixture.h"

namespace mirute::test {
namespace {

using SignInTest = FlowTest;

TEST_F(SignInTest, CreatesBothFilesWithHeaderAndShowsTheLevelMenu)
{
    const std::string second = UseSecondFolder();
    // 9:05:30 puts "0905" into the primary file name; the seconds do not appear in it.
    clock.Set(9, 5, 30);
    SignIn(2, "あいう", 10);

    const std::string primary = Records() + "あいう_-226_0905.REC";
    EXPECT_EQ(Seat(2).RecordPath, primary);
    EXPECT_EQ(Seat(2).SecondRecordPath, second + "あいう.dat");
    EXPECT_EQ(Lines(primary), std::vector<std::string>{"ミルテ 'あいう'"});
    EXPECT_EQ(Lines(second + "あいう.dat"), std::vector<std::string>{"ミルテ 'あいう'"});

    SeatRow& row = form->Row(2);
    EXPECT_TRUE(row.Picture8->isHidden());
    EXPECT_TRUE(row.Picture5->isVisible());
    EXPECT_EQ(Seen(2), "Picture5");
    // The third SignIn argument, 10, becomes QuestionTotal.
    EXPECT_EQ(Seat(2).QuestionTotal, 10);
    EXPECT_EQ(state.CurrentSeat, 0) << "sign-in does not pick the current seat";
    EXPECT_TRUE(messages.shown.empty());
    // The other seats still wait for their pupils.
    EXPECT_EQ(Seen(1), "Picture8");
    EXPECT_EQ(Seen(3), "Picture8");
}

TEST_F(SignInTest, QuestionCountFollowsTheOptionsAndStaysEightUntouched)
{
    SignIn(1, "a", 5);
    SignIn(2, "b", 10);
    // Seat 3 leaves its options as they came up.
    form->Row(3).Text2->setText("c");
    Click(form->Row(3).Command19);

    EXPECT_EQ(Seat(1).QuestionTotal, 5);
    EXPECT_EQ(Seat(2).QuestionTotal, 10);
    // Seat 3's untouched options, with Option2 still checked, give 8.
    EXPECT_EQ(Seat(3).QuestionTotal, 8);
    EXPECT_TRUE(form->Row(3).Option2->isChecked());
}

TEST_F(SignInTest, EmptyNameDoesNothingAtAll)
{
    UseSecondFolder();
    const auto before = Tree();
    // Even with another option chosen, an empty name stores no question count.
    form->Row(1).Option3->setChecked(true);
    Click(form->Row(1).Command19);

    EXPECT_EQ(Tree(), before);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(Seen(1), "Picture8");
    EXPECT_EQ(Seat(1).QuestionTotal, 0);
    EXPECT_EQ(Seat(1).RecordPath, "");
    EXPECT_EQ(Seat(1).SecondRecordPath, "");
}

// Names that must never reach the file system: each fails like a missing
// disk, in the primary and the second folder alike.
class BadNameTest : public FlowTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(BadNameTest, GivesTheDiskMessageAndCreatesNothing)
{
    UseSecondFolder();
    // The tree must match before and after, so no file or folder was created in either record
    // folder.
    const auto before = Tree();
    SignIn(1, QString::fromStdString(GetParam()), 5);

    EXPECT_EQ(Tree(), before);
    EXPECT_EQ(messages.shown, std::vector<std::string>{DiskMessage});
    EXPECT_EQ(Seen(1), "Picture8");
    EXPECT_EQ(Seat(1).QuestionTotal, 0);
}

// The names include path separators, dot names, reserved characters such as ':', '*', '?' and '|',
// a tab, Hangul and the euro sign, and a 300-character name.
INSTANTIATE_TEST_SUITE_P(Names, BadNameTest,
                         ::testing::Values("a/b", "..", ".", "x:y", "a\\b", "a*b", "a?b", "a|b", "a\tb",
                                           "한글", "x€y", std::string(300, 'a')));   // the last: too long for a file name

TEST_F(SignInTest, MissingRecordFolderGivesTheMessageUntilItIsThere)
{
    // A folder named in the configuration is never created by the program.
    const std::filesystem::path missing = folder / "floppy";
    state.RecordDrive = missing.string() + "/";
    // This is not the default folder, so sign-in must not create it.
    state.RecordDriveIsDefault = false;
    const auto before = Tree();

    SignIn(1, "あいう", 5);
    EXPECT_EQ(Tree(), before);
    EXPECT_EQ(messages.shown, std::vector<std::string>{DiskMessage});
    EXPECT_EQ(Seen(1), "Picture8");
    EXPECT_EQ(Seat(1).QuestionTotal, 0);

    // The pupil inserts the disk and presses again a minute later.
    std::filesystem::create_directories(missing);
    clock.Advance(60);
    // Command19, the sign-in button, is pressed again once the folder exists.
    Click(form->Row(1).Command19);
    // There is still only one message, so the retry succeeds without a new one.
    EXPECT_EQ(messages.shown.size(), 1u);
    // A minute later, the name carries 1001 instead of 1000.
    EXPECT_EQ(Seat(1).RecordPath, state.RecordDrive + "あいう_-226_1001.REC");
    EXPECT_EQ(Lines(Seat(1).RecordPath), std::vector<std::string>{"ミルテ 'あいう'"});
    EXPECT_EQ(Seen(1), "Picture5");
    EXPECT_EQ(Seat(1).QuestionTotal, 5);
}

TEST_F(SignInTest, MissingSecondFolderKeepsThePrimaryFileAndTheSignInPanel)
{
    state.SecondRecordDir = (folder / "gone").string() + "/";
    SignIn(1, "あいう", 5);

    // The primary file was written before the missing second folder failed, and it stays.
    EXPECT_EQ(messages.shown, std::vector<std::string>{DiskMessage});
    EXPECT_EQ(Lines(Records() + "あいう_-226_1000.REC"), std::vector<std::string>{"ミルテ 'あいう'"});
    EXPECT_FALSE(std::filesystem::exists(folder / "gone"));
    EXPECT_EQ(Seen(1), "Picture8");
    // The failure keeps the pupil at sign-in with no question count.
    EXPECT_EQ(Seat(1).QuestionTotal, 0);
}

TEST_F(SignInTest, RepeatedNameAppendsToThePrimaryFileAndRestartsTheSecond)
{
    const std::string second = UseSecondFolder();
    SignIn(1, "あいう");
    StartLevel(1, 0);
    // The second file holds the header plus the start line.
    ASSERT_EQ(Lines(second + "あいう.dat").size(), 2u);

    // Same pupil name in another seat within the same minute.
    clock.Advance(20);
    // Seat 3 signs in 20 seconds later, within the same minute, so its primary file name equals
    // seat 1's.
    SignIn(3, "あいう");

    const std::string primary = Records() + "あいう_-226_1000.REC";
    EXPECT_EQ(Seat(3).RecordPath, primary);
    // The header is appended after seat 1's lines, while the second file is started over with the
    // header only.
    EXPECT_EQ(Lines(primary),
              (std::vector<std::string>{"ミルテ 'あいう'", "レベル01,'スタート','10:00:00'", "ミルテ 'あいう'"}));
    EXPECT_EQ(Lines(second + "あいう.dat"), std::vector<std::string>{"ミルテ 'あいう'"});
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SignInTest, DefaultRecordFolderIsCreatedWhenFirstNeeded)
{
    // Unlike a configured folder, the default one is created by sign-in.
    std::filesystem::remove_all(folder / "records");
    SignIn(1, "あいう");

    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(Lines(Records() + "あいう_-226_1000.REC"), std::vector<std::string>{"ミルテ 'あいう'"});
}

TEST_F(SignInTest, ClickOnThePanelFocusesTheNameBox)
{
    // Focus only registers in an active window, so the form is activated and the wait must succeed
    // first.
    QApplication::setActiveWindow(form.get());
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->Row(1).Text2->setFocus();
    ASSERT_TRUE(form->Row(1).Text2->hasFocus());

    // Away from the panel's own controls.
    QTest::mouseClick(form->Row(3).Picture8, Qt::LeftButton, {}, QPoint(10, 200));

    // A click on seat 3's panel at (10, 200), away from its controls, moves the focus from seat
    // 1's name box to seat 3's.
    EXPECT_EQ(QApplication::focusWidget(), form->Row(3).Text2);
    EXPECT_TRUE(form->Row(3).Text2->hasFocus());
}

}  // namespace
}  // namespace mirute::test
