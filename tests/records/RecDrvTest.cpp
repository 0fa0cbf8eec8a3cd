#include <gtest/gtest.h>

#include "records/RecDrv.h"
#include "RecordTestSupport.h"

namespace mirute {
namespace {

using test::TempDir;

const RecordFolders Defaults{"A:\\", ""};

struct RecDrvCase {
    const char* what;
    std::string bytes;
    const char* drive;
    const char* second;
};

// Expected values are as read on a platform whose separator is "/".
TEST(RecDrv, ReadsTheFirstTwoLines)
{
    const RecDrvCase cases[] = {
        {"empty file keeps the defaults", "", "A:\\", ""},
        {"empty first line", "\r\n", "", ""},
        {"empty first line, second set", "\r\n/c/\r\n", "", "/c/"},
        {"one line", "/rec/\r\n", "/rec/", ""},
        {"one line without line end", "/rec/", "/rec/", ""},
        {"empty second line means none", "/rec/\r\n\r\n", "/rec/", ""},
        {"two lines", "/rec/\r\n/copy/\r\n", "/rec/", "/copy/"},
        {"further lines are ignored", "/rec/\r\n/copy/\r\n/third/\r\nx", "/rec/", "/copy/"},
        {"LF line ends", "/rec/\n/copy/\n", "/rec/", "/copy/"},
        {"lone CR line ends", "/rec/\r/copy/\r/third/", "/rec/", "/copy/"},
        {"mixed line ends", "/rec/\r/copy/\n", "/rec/", "/copy/"},
        {"no trimming", " /rec/ \r\n\t/copy/", " /rec/ ", "\t/copy/"},
        {"UTF-8", "/記録/\r\n/ｺﾋﾟｰ/\r\n", "/記録/", "/ｺﾋﾟｰ/"},
        {"UTF-8 with byte-order mark", "\xEF\xBB\xBF/記録/\r\n/copy/", "/記録/", "/copy/"},
        {"byte-order mark only", "\xEF\xBB\xBF", "A:\\", ""},
        // 学習記録 and ソ in code page 932; ソ has 0x5C as its second byte.
        {"code page 932", "/\x8a\x77\x8f\x4b\x8b\x4c\x98\x5e/\r\n/\x83\x5c/\r\n", "/学習記録/", "/ソ/"},
        {"backslashes become slashes", "C:\\rec\\\r\nD:\\kiroku\\", "C:/rec/", "D:/kiroku/"},
        {"code page 932 with backslashes", "\\\x83\x5c\\\r\n", "/ソ/", ""},
        {"neither UTF-8 nor code page 932", "/rec/\r\n\x80\r\n", "A:\\", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        test::WriteBytes(dir.path() / "RECDRV.DAT", c.bytes);
        const RecordFolders read = ReadRecDrv(TempDir::Utf8(dir.path()), Defaults);
        EXPECT_EQ(read.RecordDrive, c.drive);
        EXPECT_EQ(read.SecondRecordDir, c.second);
    }
}

TEST(RecDrv, MissingFileKeepsTheDefaults)
{
    TempDir dir;
    const RecordFolders read = ReadRecDrv(TempDir::Utf8(dir.path()), {"/home/t/学習記録/", "x"});
    EXPECT_EQ(read.RecordDrive, "/home/t/学習記録/");
    EXPECT_EQ(read.SecondRecordDir, "x");

    const RecordFolders none = ReadRecDrv(TempDir::Utf8(dir.path() / "no such folder"), Defaults);
    EXPECT_EQ(none.RecordDrive, "A:\\");   // defaults are never rewritten
    EXPECT_EQ(none.SecondRecordDir, "");
}

TEST(RecDrv, ProgramFolderMayHoldJapanese)
{
    TempDir dir;
    const auto folder = dir.path() / test::FromUtf8("ミルテ");
    std::filesystem::create_directories(folder);
    test::WriteBytes(folder / "RECDRV.DAT", "/rec/\r\n");
    EXPECT_EQ(ReadRecDrv(TempDir::Utf8(folder), Defaults).RecordDrive, "/rec/");
}

}  // namespace
}  // namespace mirute
