#include <gtest/gtest.h>

#include <filesystem>

#include "records/RecordLines.h"
#include "seats/SeatRecords.h"
#include "tests/support/FakeClock.h"
#include "tests/support/RecordTestSupport.h"

namespace mirute {
namespace {

using test::ReadBytes;
using test::TempDir;

TEST(SeatRecordPaths, BuildStoresIntoTheSeatOnly)
{
    test::FakeClock clock;
    clock.year = 2002, clock.month = 6, clock.day = 3;
    clock.Set(9, 5, 30);

    ProgramState state;
    state.RecordDrive = "A:\\";
    state.Seat(3).SecondRecordPath = "kept";
    BuildRecordPaths(state, 2, "あいう", clock);
    EXPECT_EQ(state.Seat(2).RecordPath, "A:\\あいう_-202_0905.REC");
    EXPECT_EQ(state.Seat(2).SecondRecordPath, "");
    EXPECT_EQ(state.Seat(1).RecordPath, "");
    EXPECT_EQ(state.Seat(3).RecordPath, "");

    // No second folder: an earlier second path is left as it was.
    BuildRecordPaths(state, 3, "え", clock);
    EXPECT_EQ(state.Seat(3).SecondRecordPath, "kept");

    state.SecondRecordDir = "D:\\kiroku\\";
    clock.year = 2026;
    BuildRecordPaths(state, 3, "え", clock);
    EXPECT_EQ(state.Seat(3).RecordPath, "A:\\え_-226_0905.REC");
    EXPECT_EQ(state.Seat(3).SecondRecordPath, "D:\\kiroku\\え.dat");
}

class AppendRecordLineTest : public ::testing::Test {
protected:
    TempDir dir;
    ProgramState state;
    test::FakeClock clock;
    int made = 0;

    // Each call takes the clock's time and moves it on by a second.
    std::string NextMenuLine()
    {
        ++made;
        std::string line = MenuLine(clock.TimeText());
        clock.Advance(1);
        return line;
    }

    void SetUp() override
    {
        std::filesystem::create_directories(dir.path() / "rec");
        std::filesystem::create_directories(dir.path() / "copy");
        clock.Set(10, 49, 2);
        state.Seat(2).RecordPath = TempDir::Utf8(dir.path() / "rec" / "あ_-202_1046.REC");
        state.Seat(2).SecondRecordPath = TempDir::Utf8(dir.path() / "copy" / "あ.dat");
    }
    std::string Primary() { return ReadBytes(test::FromUtf8(state.Seat(2).RecordPath)); }
    std::string Second() { return ReadBytes(test::FromUtf8(state.Seat(2).SecondRecordPath)); }
    bool Append() { return AppendRecordLine(state, 2, [this] { return NextMenuLine(); }); }
};

TEST_F(AppendRecordLineTest, EachCopyTakesItsOwnTime)
{
    state.SecondRecordDir = TempDir::Utf8(dir.path() / "copy") + "/";
    ASSERT_TRUE(Append());
    EXPECT_EQ(made, 2);
    const std::string menu = "\x83\x8c\x83\x78\x83\x8b" "01,'\x83\x81\x83\x6a\x83\x85\x81\x5b\x82\xd6\x82\xe0\x82\xc7\x82\xe9','";
    EXPECT_EQ(Primary(), menu + "10:49:02'\r\n");
    EXPECT_EQ(Second(), menu + "10:49:03'\r\n");

    ASSERT_TRUE(Append());
    EXPECT_EQ(Primary(), menu + "10:49:02'\r\n" + menu + "10:49:04'\r\n");
    EXPECT_EQ(Second(), menu + "10:49:03'\r\n" + menu + "10:49:05'\r\n");
}

TEST_F(AppendRecordLineTest, NoSecondFolderWritesThePrimaryOnly)
{
    ASSERT_TRUE(Append());
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(Primary().empty());
    EXPECT_FALSE(std::filesystem::exists(test::FromUtf8(state.Seat(2).SecondRecordPath)));
}

TEST_F(AppendRecordLineTest, MissingSecondFolderFailsAfterThePrimaryLine)
{
    std::filesystem::remove_all(dir.path() / "copy");
    state.SecondRecordDir = TempDir::Utf8(dir.path() / "copy") + "/";
    EXPECT_FALSE(Append());
    EXPECT_EQ(made, 2);
    EXPECT_EQ(Primary().substr(Primary().size() - 11), "10:49:02'\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "copy"));
}

TEST_F(AppendRecordLineTest, MissingPrimaryFolderStopsBeforeTheSecondFile)
{
    std::filesystem::remove_all(dir.path() / "rec");
    state.SecondRecordDir = TempDir::Utf8(dir.path() / "copy") + "/";
    EXPECT_FALSE(Append());
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(std::filesystem::exists(test::FromUtf8(state.Seat(2).SecondRecordPath)));
}

}  // namespace
}  // namespace mirute
