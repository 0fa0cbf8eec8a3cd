#include "tests/support/DrillFixture.h"

namespace mirute::test {
namespace {

using SignInTest = DrillTest;

TEST_F(SignInTest, CreatesBothFilesWithHeaderAndShowsTheLevelMenu)
{
    const std::string second = UseSecondFolder();
    clock.Set(9, 5, 30);
    SignIn(2, "あいう", 10);

    const std::string primary = Records() + "あいう_-226_0905.REC";
    EXPECT_EQ(Seat(2).RecordPath, primary);
    EXPECT_EQ(Seat(2).SecondRecordPath, second + "あいう.dat");
    EXPECT_EQ(Lines(primary), std::vector<std::string>{"ミルテ 'あいう'"});
    EXPECT_EQ(Lines(second + "あいう.dat"), std::vector<std::string>{"ミルテ 'あいう'"});

    EXPECT_FALSE(screen.IsVisible(2, SeatControl::SignInPanel));
    EXPECT_TRUE(screen.IsVisible(2, SeatControl::LevelMenu));
    EXPECT_EQ(screen.Seen(2), "level menu");
    EXPECT_EQ(Seat(2).QuestionTotal, 10);
    EXPECT_TRUE(messages.shown.empty());
    // The other seats still wait for their pupils.
    EXPECT_EQ(screen.Seen(1), "sign-in");
    EXPECT_EQ(screen.Seen(3), "sign-in");
}

TEST_F(SignInTest, EmptyNameDoesNothingAtAll)
{
    UseSecondFolder();
    const auto before = Tree();
    SignIn(1, "", 10);

    EXPECT_EQ(Tree(), before);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(screen.Seen(1), "sign-in");
    EXPECT_EQ(Seat(1).QuestionTotal, 0);
    EXPECT_EQ(Seat(1).RecordPath, "");
    EXPECT_EQ(Seat(1).SecondRecordPath, "");
}

// Names that must never reach the file system, on any system: each gets
// the sign-in's message about the name, not the disk's, and nothing is
// made in the primary or the second folder.
class BadNameTest : public DrillTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(BadNameTest, GivesTheNameMessageAndCreatesNothing)
{
    UseSecondFolder();
    const auto before = Tree();
    SignIn(1, GetParam(), 5);

    EXPECT_EQ(Tree(), before);
    EXPECT_EQ(messages.shown, std::vector<std::string>{PupilNameMessage});
    EXPECT_EQ(screen.Seen(1), "sign-in");
    EXPECT_EQ(Seat(1).QuestionTotal, 0);
}

INSTANTIATE_TEST_SUITE_P(Names, BadNameTest,
                         ::testing::Values("a/b", "..", ".", "x:y", "a\\b", "a*b", "a?b", "a|b", "a<b", "a>b",
                                           "a\"b", "a\tb", "CON", "lpt1.x", "한글", "x€y",
                                           std::string(300, 'a')));   // the last: too long for a file name

TEST_F(SignInTest, MissingRecordFolderGivesTheMessageUntilItIsThere)
{
    // A folder named in the configuration is never created by the program.
    const std::filesystem::path missing = dir.path() / "floppy";
    state.RecordDrive = dir.Prefix() + "floppy/";
    state.RecordDriveIsDefault = false;
    const auto before = Tree();

    SignIn(1, "あいう", 5);
    EXPECT_EQ(Tree(), before);
    EXPECT_EQ(messages.shown, std::vector<std::string>{DiskMessage});
    EXPECT_EQ(screen.Seen(1), "sign-in");
    EXPECT_EQ(Seat(1).QuestionTotal, 0);

    // The pupil inserts the disk and presses again a minute later.
    std::filesystem::create_directories(missing);
    clock.Advance(60);
    mirute::SignIn(drill, 1);
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(Seat(1).RecordPath, state.RecordDrive + "あいう_-226_1001.REC");
    EXPECT_EQ(Lines(Seat(1).RecordPath), std::vector<std::string>{"ミルテ 'あいう'"});
    EXPECT_EQ(screen.Seen(1), "level menu");
    EXPECT_EQ(Seat(1).QuestionTotal, 5);
}

// The message tells the teacher the copy is missing; the pupil goes on.
// Both files or no sign-in: the header stays in the primary file, the panel
// stays; once the folder is back the next press signs in.
TEST_F(SignInTest, MissingSecondFolderSaysSoAndKeepsTheSignInPanel)
{
    state.SecondRecordDir = dir.Prefix() + "gone/";
    SignIn(1, "あいう", 5);

    EXPECT_EQ(messages.shown, std::vector<std::string>{DiskMessage});
    EXPECT_EQ(Lines(Records() + "あいう_-226_1000.REC"), std::vector<std::string>{"ミルテ 'あいう'"});
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "gone"));
    EXPECT_EQ(screen.Seen(1), "sign-in");
    EXPECT_EQ(Seat(1).QuestionTotal, 0);

    std::filesystem::create_directories(dir.path() / "gone");
    clock.Advance(60);
    SignIn(1, "あいう", 5);
    EXPECT_EQ(screen.Seen(1), "level menu");
    EXPECT_EQ(Seat(1).QuestionTotal, 5);
    EXPECT_EQ(Lines(Records() + "あいう_-226_1001.REC"), std::vector<std::string>{"ミルテ 'あいう'"});
    EXPECT_EQ(Lines(state.SecondRecordDir + "あいう.dat"), std::vector<std::string>{"ミルテ 'あいう'"});
}

TEST_F(SignInTest, RepeatedNameAppendsToThePrimaryFileAndRestartsTheSecond)
{
    const std::string second = UseSecondFolder();
    SignIn(1, "あいう");
    StartLevel(1, 0);
    ASSERT_EQ(Lines(second + "あいう.dat").size(), 2u);

    // Same pupil name in another seat within the same minute.
    clock.Advance(20);
    SignIn(3, "あいう");

    const std::string primary = Records() + "あいう_-226_1000.REC";
    EXPECT_EQ(Seat(3).RecordPath, primary);
    EXPECT_EQ(Lines(primary),
              (std::vector<std::string>{"ミルテ 'あいう'", "レベル01,'スタート','10:00:00'", "ミルテ 'あいう'"}));
    EXPECT_EQ(Lines(second + "あいう.dat"), std::vector<std::string>{"ミルテ 'あいう'"});
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SignInTest, DefaultRecordFolderIsCreatedWhenFirstNeeded)
{
    std::filesystem::remove_all(dir.path() / "records");
    state.RecordDriveIsDefault = true;
    SignIn(1, "あいう");

    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(Lines(Records() + "あいう_-226_1000.REC"), std::vector<std::string>{"ミルテ 'あいう'"});
}

}  // namespace
}  // namespace mirute::test
