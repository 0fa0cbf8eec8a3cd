/*
 * Tests for building a seat's record paths and for writing lines into its primary and second
 * record files. `StartRecordFiles` writes the header line and `AppendRecordLine` adds each later
 * line. `AppendRecordLine` reports `Done`, or `CopyBehind` when only the second file missed the
 * line, or `Failed` when the primary could not be written within the given attempts. `FaultyFiles`
 * injects open failures for paths that contain a given fragment, a given number of times.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "records/RecordLines.h"
#include "seats/SeatRecords.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FaultyFiles.h"
#include "tests/support/RecordTestSupport.h"

namespace mirute {
namespace {

using test::ReadBytes;
using test::WriteBytes;
using test::TempDir;

// `BuildRecordPaths` fills only the named seat. The primary name joins `RecordDrive`, the pupil
// name, year digits and the hour and minute. The second path is set only when `SecondRecordDir` is
// non-empty.
TEST(SeatRecordPaths, BuildStoresIntoTheSeatOnly)
{
    test::FakeClock clock;
    // The comma operator sets all three date fields in one statement.
    clock.year = 2002, clock.month = 6, clock.day = 3;
    clock.Set(9, 5, 30);

    ProgramState state{3};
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
    // Year 2026 gives "-226" in the name, just as 2002 gave "-202".
    clock.year = 2026;
    BuildRecordPaths(state, 3, "え", clock);
    EXPECT_EQ(state.Seat(3).RecordPath, "A:\\え_-226_0905.REC");
    EXPECT_EQ(state.Seat(3).SecondRecordPath, "D:\\kiroku\\え.dat");
}

// Seat 2's paths point into "rec" and "copy" under a temp folder. The second path is used only
// once `UseSecondFolder` sets `SecondRecordDir`.
class AppendRecordLineTest : public ::testing::Test {
protected:
    TempDir dir;
    ProgramState state{3};
    test::FaultyFiles files;

    void SetUp() override
    {
        std::filesystem::create_directories(dir.path() / "rec");
        std::filesystem::create_directories(dir.path() / "copy");
        state.Seat(2).RecordPath = TempDir::Utf8(dir.path() / "rec" / u8"あ_-202_1046.REC");
        state.Seat(2).SecondRecordPath = TempDir::Utf8(dir.path() / "copy" / u8"あ.dat");
    }
    // The trailing slash matters because the directory is joined to the file name by plain
    // concatenation, as in "D:\\kiroku\\" plus "え.dat".
    void UseSecondFolder() { state.SecondRecordDir = TempDir::Utf8(dir.path() / "copy") + "/"; }
    std::string Primary() { return ReadBytes(test::FromUtf8(state.Seat(2).RecordPath)); }
    std::string Second() { return ReadBytes(test::FromUtf8(state.Seat(2).SecondRecordPath)); }
    RecordWrite Append(const std::string& line, int attempts = 1)
    {
        return AppendRecordLine(state, 2, files, line, attempts);
    }
};

// The header appends to an existing primary file but starts the second file afresh, so "earlier"
// is missing from the copy.
TEST_F(AppendRecordLineTest, TheSecondFileHoldsThePrimarysLinesSinceTheSignIn)
{
    WriteBytes(test::FromUtf8(state.Seat(2).RecordPath), "earlier\r\n");
    UseSecondFolder();
    ASSERT_EQ(StartRecordFiles(state, 2, files, "h"), RecordWrite::Done);
    ASSERT_EQ(Append("a"), RecordWrite::Done);
    EXPECT_EQ(Primary(), "earlier\r\nh\r\na\r\n");
    EXPECT_EQ(Second(), "h\r\na\r\n");
}

TEST_F(AppendRecordLineTest, NoSecondFolderWritesThePrimaryOnly)
{
    ASSERT_EQ(StartRecordFiles(state, 2, files, "h"), RecordWrite::Done);
    ASSERT_EQ(Append("a"), RecordWrite::Done);
    EXPECT_EQ(Primary(), "h\r\na\r\n");
    // Without `SecondRecordDir` the seat's preset second path is never written.
    EXPECT_FALSE(std::filesystem::exists(test::FromUtf8(state.Seat(2).SecondRecordPath)));
}

// A second folder that goes away and comes back, empty, is filled again
// with every line since the sign-in; the primary never gets a line twice.
TEST_F(AppendRecordLineTest, TheSecondFileCatchesUpWhenItsFolderComesBack)
{
    UseSecondFolder();
    ASSERT_EQ(StartRecordFiles(state, 2, files, "h"), RecordWrite::Done);
    // With the copy folder gone, each line still reaches the primary but returns `CopyBehind`.
    std::filesystem::remove_all(dir.path() / "copy");
    EXPECT_EQ(Append("a"), RecordWrite::CopyBehind);
    EXPECT_EQ(Append("b"), RecordWrite::CopyBehind);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "copy"));   // never made by the program
    std::filesystem::create_directories(dir.path() / "copy");
    // Once the folder is back, the pending "a" and "b" go into the copy ahead of "c".
    EXPECT_EQ(Append("c"), RecordWrite::Done);
    EXPECT_EQ(Primary(), "h\r\na\r\nb\r\nc\r\n");
    EXPECT_EQ(Second(), Primary());
    EXPECT_EQ(Append("d"), RecordWrite::Done);
    EXPECT_EQ(Second(), Primary());
}

// Two seats signed in with the same name share the second file: the later
// sign-in starts it afresh and then both seats' lines go into it in turn,
// also after a line that could not be copied at once.
TEST_F(AppendRecordLineTest, SeatsOfOneNameShareTheSecondFile)
{
    UseSecondFolder();
    state.Seat(3).RecordPath = TempDir::Utf8(dir.path() / "rec" / u8"あ_-202_1047.REC");
    state.Seat(3).SecondRecordPath = state.Seat(2).SecondRecordPath;
    ASSERT_EQ(StartRecordFiles(state, 2, files, "h2"), RecordWrite::Done);
    ASSERT_EQ(Append("a"), RecordWrite::Done);
    // Seat 3's sign-in restarts the shared copy with "h3", dropping "h2" and "a".
    ASSERT_EQ(StartRecordFiles(state, 3, files, "h3"), RecordWrite::Done);
    EXPECT_EQ(Second(), "h3\r\n");
    ASSERT_EQ(Append("b"), RecordWrite::Done);
    ASSERT_EQ(AppendRecordLine(state, 3, files, "c"), RecordWrite::Done);
    // One failed open of the copy keeps "d" pending. Seat 3's next write then lands "d" ahead of
    // its own "e".
    files.Inject(test::FaultyFiles::Fault::OpenFails, "copy", 1);
    ASSERT_EQ(Append("d"), RecordWrite::CopyBehind);
    ASSERT_EQ(AppendRecordLine(state, 3, files, "e"), RecordWrite::Done);
    EXPECT_EQ(Second(), "h3\r\nb\r\nc\r\nd\r\ne\r\n");
    // Seat 2's primary lacks "c" and "e" because those went into seat 3's primary.
    EXPECT_EQ(Primary(), "h2\r\na\r\nb\r\nd\r\n");
}

TEST_F(AppendRecordLineTest, APrimaryThatFailsWritesNeitherFile)
{
    UseSecondFolder();
    ASSERT_EQ(StartRecordFiles(state, 2, files, "h"), RecordWrite::Done);
    // Nine failed opens against nine attempts: every attempt is used up, and the copy gets no line
    // either.
    files.Inject(test::FaultyFiles::Fault::OpenFails, "rec", 9);
    EXPECT_EQ(Append("a", 9), RecordWrite::Failed);
    EXPECT_EQ(files.struck, 9);   // every attempt tried
    EXPECT_EQ(Primary(), "h\r\n");
    EXPECT_EQ(Second(), "h\r\n");
    files.Inject(test::FaultyFiles::Fault::OpenFails, "rec", 9);
    // With ten attempts the tenth open succeeds, and only then does the copy get "a".
    EXPECT_EQ(Append("a", 10), RecordWrite::Done);   // the tenth attempt works
    EXPECT_EQ(Second(), "h\r\na\r\n");
}

}  // namespace
}  // namespace mirute
