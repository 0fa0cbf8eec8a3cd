#include <gtest/gtest.h>

#include "records/AppendRecordLine.h"
#include "records/RecordFile.h"
#include "records/RecordLines.h"
#include "RecordTestSupport.h"
#include "tests/support/FakeClock.h"

namespace mirute {
namespace {

using test::Hex;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

TEST(RecordFile, WritesCp932WithCrLf)
{
    TempDir dir;
    const auto path = dir.path() / "あいう_-202_0905.REC";
    RecordFile file;
    ASSERT_TRUE(file.Open(TempDir::Utf8(path), RecordFile::Mode::Create));
    EXPECT_TRUE(file.WriteLine(HeaderLine("あ")));
    EXPECT_TRUE(file.WriteLine(AnswerLine("3.6 ÷ 3 = ", true, "1.2", "", 14, 14)));
    EXPECT_TRUE(file.Close());
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(Hex(ReadBytes(path)),
              "83 7e 83 8b 83 65 20 27 82 a0 27 0d 0a "
              "27 33 2e 36 20 81 80 20 33 20 3d 20 27 2c 27 31 2e 32 27 2c 81 9b 2c 31 34 2c 31 34 27 0d 0a");
}

TEST(RecordFile, AppendKeepsEarlierBytesAndCreateEmpties)
{
    TempDir dir;
    const auto path = dir.path() / "r.REC";
    WriteBytes(path, "old\r\n");

    {
        RecordFile file;
        ASSERT_TRUE(file.Open(TempDir::Utf8(path), RecordFile::Mode::Append));
        ASSERT_TRUE(file.WriteLine("new"));
    }   // closed by the destructor
    EXPECT_EQ(ReadBytes(path), "old\r\nnew\r\n");

    ASSERT_TRUE(AppendLineToFile(TempDir::Utf8(path), "more"));
    EXPECT_EQ(ReadBytes(path), "old\r\nnew\r\nmore\r\n");

    RecordFile file;
    ASSERT_TRUE(file.Open(TempDir::Utf8(path), RecordFile::Mode::Create));
    ASSERT_TRUE(file.WriteLine("fresh"));
    ASSERT_TRUE(file.Close());
    EXPECT_EQ(ReadBytes(path), "fresh\r\n");

    // Append also makes a file that does not exist yet.
    ASSERT_TRUE(AppendLineToFile(TempDir::Utf8(dir.path() / "n.REC"), "x"));
    EXPECT_EQ(ReadBytes(dir.path() / "n.REC"), "x\r\n");
}

TEST(RecordFile, MissingFolderIsNotCreated)
{
    TempDir dir;
    const auto path = TempDir::Utf8(dir.path() / "missing" / "r.REC");
    for (auto mode : {RecordFile::Mode::Create, RecordFile::Mode::Append}) {
        RecordFile file;
        EXPECT_FALSE(file.Open(path, mode));
        EXPECT_FALSE(file.IsOpen());
        EXPECT_FALSE(file.WriteLine("x"));
    }
    EXPECT_FALSE(AppendLineToFile(path, "x"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing"));
}

TEST(RecordFile, UnwritableTextFailsAndWritesNothing)
{
    TempDir dir;
    const auto path = dir.path() / "r.REC";
    RecordFile file;
    ASSERT_TRUE(file.Open(TempDir::Utf8(path), RecordFile::Mode::Create));
    ASSERT_TRUE(file.WriteLine("a"));
    EXPECT_FALSE(file.WriteLine(HeaderLine("한")));
    EXPECT_FALSE(file.WriteLine("x¥y"));
    EXPECT_TRUE(file.WriteLine("b"));   // the file is still usable
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(ReadBytes(path), "a\r\nb\r\n");

    EXPECT_FALSE(AppendLineToFile(TempDir::Utf8(path), "😀"));
    EXPECT_EQ(ReadBytes(path), "a\r\nb\r\n");
}

TEST(RecordFile, FullDiskFailsTheWrite)
{
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    RecordFile file;
    ASSERT_TRUE(file.Open("/dev/full", RecordFile::Mode::Append));
    EXPECT_FALSE(file.WriteLine("a line"));
    EXPECT_FALSE(AppendLineToFile("/dev/full", "a line"));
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
