/*
 * Checks start-up. It covers the random seed taken from the start time and the source of the
 * record folders: a RECDRV.DAT beside the program, one in the user's configuration folder, or the
 * default folder. It also checks when those folders get made. Restart rebuilds the state and the
 * window and runs start-up again, so each test sees a fresh start.
 */
#include "records/Utf8Path.h"
#include "tests/support/GuiFixture.h"

namespace mirute::test {
namespace {

TEST(SeedFromTimeText, MinuteAndSecondDigitsMakeTheSeed)
{
    struct Case { const char* time; int seed; };
    // The seed is the minute and second digits read as one number, so "12:38:46" gives 3846 and
    // "09:10:00" gives 1000; the hours are dropped.
    for (Case c : {Case{"12:00:05", 5}, Case{"23:59:59", 5959}, Case{"12:38:46", 3846}, Case{"00:00:00", 0},
                   Case{"09:10:00", 1000}}) {
        EXPECT_EQ(SeedFromTimeText(c.time), c.seed) << c.time;
    }
}

class StartupTest : public GuiTest {
protected:
    void Restart(const std::string& recdrv, const std::string& defaultFolder, const ConfigFolders& config = {})
    {
        // An empty recdrv writes no file, so start-up must find the folders elsewhere.
        if (!recdrv.empty()) std::ofstream(folder / "RECDRV.DAT", std::ios::binary) << recdrv;
        // The old window is released before state is replaced and a new window is built on it.
        form.reset();
        state = ProgramState{WindowSeatCount};
        form = std::make_unique<DrillWindow>(state, services);
        RunStartup(*form, services, folder.string(), defaultFolder, config);
        form->show();
    }
};

TEST_F(StartupTest, SeedsTheRandomSourceOnceFromTheStartTime)
{
    // The 0.4 of a second is dropped, so 23:59:59 gives 5959.
    clock.Set(23, 59, 59.4);
    Restart("", Records());
    EXPECT_EQ(random.seeded, 5959);
}

TEST_F(StartupTest, RecdrvNamesTheFoldersWhichAreThenNeverCreated)
{
    const std::string named = (folder / "kiroku").string() + "/";
    const std::string second = (folder / "copy").string() + "/";
    Restart(named + "\r\n" + second + "\r\n", Records());
    EXPECT_EQ(state.RecordDrive, named);
    EXPECT_EQ(state.SecondRecordDir, second);
    EXPECT_FALSE(state.RecordDriveIsDefault);

    SignIn(1, "あいう");
    // The named folder was never made, so signing in shows the record disk message and the seat's
    // sign-in panel stays open.
    EXPECT_EQ(messages.shown, std::vector<std::string>{RecordDiskMessage});
    EXPECT_FALSE(std::filesystem::exists(folder / "kiroku"));
    EXPECT_FALSE(form->Row(1).signInPanel->isHidden());
}

TEST_F(StartupTest, WithoutRecdrvTheDefaultFolderIsUsedAndMadeAtTheFirstSignIn)
{
    // UTF-8 names, as the program keeps them (a plain string is the system's
    // code page on Windows).
    const std::string fallback = Utf8FromPath(folder / "docs") + "/学習記録/";
    Restart("", fallback);
    EXPECT_EQ(state.RecordDrive, fallback);
    EXPECT_EQ(state.SecondRecordDir, "");
    EXPECT_TRUE(state.RecordDriveIsDefault);
    // The default folder is not made at start-up, only at the first sign-in, where the seat's
    // record file lands inside it.
    EXPECT_FALSE(std::filesystem::exists(PathFromUtf8(fallback)));

    SignIn(1, "あいう");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(std::filesystem::exists(PathFromUtf8(state.Seat(1).RecordPath)));
    EXPECT_EQ(state.Seat(1).RecordPath.rfind(fallback, 0), 0u);
}

TEST_F(StartupTest, WithoutRecdrvBesideTheProgramTheUsersConfigurationNamesTheFolders)
{
    const auto config = folder / "config";
    std::filesystem::create_directories(config / "mirute");
    const std::string named = (folder / "kiroku").string() + "/";
    std::ofstream(config / "mirute" / "RECDRV.DAT", std::ios::binary) << named << "\r\n";
    // Only the user's configuration folder is given, and no RECDRV.DAT sits beside the program, so
    // the one under config/mirute names the record folder.
    Restart("", Records(), ConfigFolders{config.string(), "", ""});
    EXPECT_EQ(state.RecordDrive, named);
    EXPECT_FALSE(state.RecordDriveIsDefault);
}

}  // namespace
}  // namespace mirute::test
