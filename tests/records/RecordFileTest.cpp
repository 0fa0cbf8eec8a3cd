/*
 * Tests WriteRecordLine and WriteRecordLines, which turn UTF-8 lines into code page 932, end each
 * with CR LF, and write them through a FileSeam in Create or Append mode. The FileSeam is either
 * RealFiles or FaultyFiles, which injects a chosen failure. The tests check the bytes on disk and
 * that Japanese names reach the disk as given. They also check that unconvertible text or a fault
 * writes nothing and leaves no handle open.
 */
#include <gtest/gtest.h>

#include "records/RecordFile.h"
#include "tests/support/FaultyFiles.h"
#include "records/RecordLines.h"
#include "records/TextFile.h"
#include "tests/support/RecordTestSupport.h"

namespace mirute {
namespace {

using test::Hex;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

using Mode = FileSeam::Mode;
using Fault = test::FaultyFiles::Fault;

TEST(RecordFile, WritesCp932WithCrLf)
{
    TempDir dir;
    const auto path = dir.path() / u8"あいう_-202_0905.REC";
    // "あ" becomes the header 83 7e 83 8b 83 65 20 27 82 a0 27; in the answer line ÷ is 81 80 and ○
    // is 81 9b, and each line ends 0d 0a.
    ASSERT_TRUE(WriteRecordLines(RealFiles(), TempDir::Utf8(path), Mode::Create,
                                 {HeaderLine("あ"), AnswerLine("3.6 ÷ 3 = ", true, "1.2", "", 14, 14)}));
    EXPECT_EQ(Hex(ReadBytes(path)),
              "83 7e 83 8b 83 65 20 27 82 a0 27 0d 0a "
              "27 33 2e 36 20 81 80 20 33 20 3d 20 27 2c 27 31 2e 32 27 2c 81 9b 2c 31 34 2c 31 34 27 0d 0a");
}

// The name is the pupil's own on the disk, in a folder with a Japanese
// name too, and reads back through the same names (on Windows through the
// wide-character file API, whatever the system's code page).
TEST(RecordFile, AJapaneseNameIsThatNameOnDisk)
{
    TempDir dir;
    const std::string folder = TempDir::Utf8(dir.path()) + "/学習記録/";
    std::filesystem::create_directory(test::FromUtf8(folder));
    const std::string path = folder + "あいう_-226_0905.REC";
    ASSERT_TRUE(WriteRecordLine(RealFiles(), path, Mode::Create, HeaderLine("あいう")));
    // The Append goes to the file the Create made, so the folder must list exactly one name.
    ASSERT_TRUE(WriteRecordLine(RealFiles(), path, Mode::Append, "x"));

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(test::FromUtf8(folder)))
        names.push_back(TempDir::Utf8(entry.path().filename()));
    EXPECT_EQ(names, std::vector<std::string>{"あいう_-226_0905.REC"});
    EXPECT_EQ(ReadFileBytes(path), std::optional<std::string>("\x83\x7e\x83\x8b\x83\x65 '\x82\xa0\x82\xa2\x82\xa4'\r\nx\r\n"));
}

TEST(RecordFile, AppendKeepsEarlierBytesAndCreateEmpties)
{
    TempDir dir;
    const std::string path = TempDir::Utf8(dir.path() / "r.REC");
    // Seeded with "old\r\n" so the Append can be seen to keep it and the later Create to truncate
    // it.
    WriteBytes(dir.path() / "r.REC", "old\r\n");
    ASSERT_TRUE(WriteRecordLine(RealFiles(), path, Mode::Append, "new"));
    EXPECT_EQ(ReadBytes(dir.path() / "r.REC"), "old\r\nnew\r\n");
    ASSERT_TRUE(WriteRecordLine(RealFiles(), path, Mode::Create, "fresh"));
    EXPECT_EQ(ReadBytes(dir.path() / "r.REC"), "fresh\r\n");

    // Append also makes a file that does not exist yet, but never a folder.
    ASSERT_TRUE(WriteRecordLine(RealFiles(), TempDir::Utf8(dir.path() / "n.REC"), Mode::Append, "x"));
    EXPECT_EQ(ReadBytes(dir.path() / "n.REC"), "x\r\n");
    for (Mode mode : {Mode::Create, Mode::Append})
        EXPECT_FALSE(WriteRecordLine(RealFiles(), TempDir::Utf8(dir.path() / "missing" / "r.REC"), mode, "x"));
    // Neither mode leaves a missing folder behind.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing"));
}

TEST(RecordFile, UnwritableTextWritesNothing)
{
    TempDir dir;
    const std::string path = TempDir::Utf8(dir.path() / "r.REC");
    ASSERT_TRUE(WriteRecordLine(RealFiles(), path, Mode::Append, "a"));
    // "x¥y" fails because Utf8ToCp932 refuses "¥", which would come back as "\"; each refusal
    // leaves the file at "a\r\n".
    for (const char* text : {"한", "x¥y", "😀"}) EXPECT_FALSE(WriteRecordLine(RealFiles(), path, Mode::Append, text));
    // The bad second line stops the good first one too.
    EXPECT_FALSE(WriteRecordLines(RealFiles(), path, Mode::Append, {"b", "한"}));   // all or nothing
    EXPECT_EQ(ReadBytes(dir.path() / "r.REC"), "a\r\n");
}

// Every kind of fault leaves the file exactly as it was and closes it; the
// next write goes on from there.
TEST(RecordFile, AFaultLeavesTheFileAsItWas)
{
    for (Fault fault : {Fault::OpenFails, Fault::ShortWrite, Fault::WriteError, Fault::FlushError, Fault::CloseError}) {
        SCOPED_TRACE(static_cast<int>(fault));
        TempDir dir;
        const std::string path = TempDir::Utf8(dir.path() / "r.REC");
        test::FaultyFiles files;
        ASSERT_TRUE(WriteRecordLine(files, path, Mode::Append, "first"));
        // struck being 1 afterwards shows the injected fault was actually hit, so the failed write
        // is due to it.
        files.Inject(fault, "r.REC", 1);
        // Two lines, one Japanese, so conversion succeeds and only the fault can make the write
        // fail.
        EXPECT_FALSE(WriteRecordLines(files, path, Mode::Append, {"レベル09,'スタート','10:00:00'", "more"}));
        EXPECT_EQ(files.struck, 1);
        EXPECT_EQ(ReadBytes(dir.path() / "r.REC"), "first\r\n");
        EXPECT_EQ(files.OpenHandles(), 0u);
        // The same FaultyFiles is reused, so this proves the fault left nothing open or
        // half-written that affects later appends.
        ASSERT_TRUE(WriteRecordLine(files, path, Mode::Append, "next"));
        EXPECT_EQ(ReadBytes(dir.path() / "r.REC"), "first\r\nnext\r\n");
    }
}

TEST(RecordFile, FullDiskFailsTheWrite)
{
    // /dev/full rejects every write as out of space; systems without it skip.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    EXPECT_FALSE(WriteRecordLine(RealFiles(), "/dev/full", Mode::Append, "a line"));
}

}  // namespace
}  // namespace mirute
