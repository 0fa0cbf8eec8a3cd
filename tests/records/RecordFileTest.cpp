#include <gtest/gtest.h>

#include "records/RecordFile.h"
#include "records/RecordLines.h"
#include "tests/support/RecordTestSupport.h"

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

}  // namespace
}  // namespace mirute
