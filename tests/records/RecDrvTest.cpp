/*
 * Tests how RECDRV.DAT is found and read. RecDrvSearchOrder turns a program folder and a
 * ConfigFolders into a list of candidate files. ReadRecDrv takes that list plus defaults and
 * returns a RecordFolders filled from the first two lines of the first file that exists. Each case
 * writes real files into its own TempDir. Paths are compared in generic form, so the same expected
 * strings hold on Windows and where "/" is the only separator.
 */
#include <gtest/gtest.h>

#include "records/RecDrv.h"
#include "tests/support/RecordTestSupport.h"

namespace mirute {
namespace {

using test::TempDir;

// RecordDrive "A:\\" and no second folder; cases expecting "A:\\" are those where the file yields
// no usable first line.
const RecordFolders Defaults{"A:\\", ""};
// Where "/" is the only separator, a backslash in RECDRV.DAT is read as "/".
constexpr bool SlashOnly = std::filesystem::path::preferred_separator == '/';

// RECDRV.DAT read from the program's folder alone.
RecordFolders ReadBeside(const std::filesystem::path& programFolder, const RecordFolders& defaults)
{
    // ConfigFolders{} leaves the user and system folders empty, so, as the "nothing set" case
    // shows, the list holds only programFolder/RECDRV.DAT.
    return ReadRecDrv(RecDrvSearchOrder(TempDir::Utf8(programFolder), ConfigFolders{}), defaults);
}

// drive and second are what RecordDrive and SecondRecordDir must be after bytes is read.
struct RecDrvCase {
    const char* what;
    std::string bytes;
    const char* drive;
    const char* second;
};

// Expected values are as read on a platform whose separator is "/".
TEST(RecDrv, ReadsTheFirstTwoLines)
{
    // An empty first line gives "", not the default, while an empty or mark-only file keeps the
    // defaults. In "/\x82/", 0x82 is a lead byte whose next byte, "/" (0x2F), is below the trail
    // range 0x40..0xFC, so the line is neither encoding and RecordDrive stays "A:\\".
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
        // Only where "/" is the separator; Windows keeps them.
        {"backslashes become slashes", "C:\\rec\\\r\nD:\\kiroku\\", SlashOnly ? "C:/rec/" : "C:\\rec\\",
         SlashOnly ? "D:/kiroku/" : "D:\\kiroku\\"},
        {"code page 932 with backslashes", "\\\x83\x5c\\\r\n", SlashOnly ? "/ソ/" : "\\ソ\\", ""},
        // Each line is decoded on its own; one that cannot be keeps its default.
        {"second line neither UTF-8 nor code page 932", "/rec/\r\n\x80\r\n", "/rec/", ""},
        {"first line neither UTF-8 nor code page 932", "/\x82/\r\n/\x83\x5c/\r\n", "A:\\", "/ソ/"},
    };
    // A fresh folder per case, so no RECDRV.DAT from an earlier case is read by the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        test::WriteBytes(dir.path() / "RECDRV.DAT", c.bytes);
        const RecordFolders read = ReadBeside(dir.path(), Defaults);
        EXPECT_EQ(read.RecordDrive, c.drive);
        EXPECT_EQ(read.SecondRecordDir, c.second);
    }
}

// Whatever defaults are passed, including non-standard ones, come back unchanged when no file is
// found.
TEST(RecDrv, MissingFileKeepsTheDefaults)
{
    TempDir dir;
    const RecordFolders read = ReadBeside(dir.path(), {"/home/t/学習記録/", "x"});
    EXPECT_EQ(read.RecordDrive, "/home/t/学習記録/");
    EXPECT_EQ(read.SecondRecordDir, "x");

    // A program folder that does not exist behaves like a missing file rather than failing.
    const RecordFolders none = ReadBeside(dir.path() / "no such folder", Defaults);
    EXPECT_EQ(none.RecordDrive, "A:\\");   // defaults are never rewritten
    EXPECT_EQ(none.SecondRecordDir, "");
}

TEST(RecDrv, ProgramFolderMayHoldJapanese)
{
    TempDir dir;
    // The name goes through FromUtf8 to become a native path; ReadBeside turns it back into UTF-8
    // with TempDir::Utf8, so the round trip must keep the Japanese name intact.
    const auto folder = dir.path() / test::FromUtf8("ミルテ");
    std::filesystem::create_directories(folder);
    test::WriteBytes(folder / "RECDRV.DAT", "/rec/\r\n");
    EXPECT_EQ(ReadBeside(folder, Defaults).RecordDrive, "/rec/");
}

TEST(RecDrv, SearchOrderIsBesideTheProgramThenTheUsersThenTheSystems)
{
    struct Case {
        const char* what;
        ConfigFolders config;
        std::vector<std::string> files;
    };
    // An absolute folder on Windows starts with its drive.
    const std::string root = SlashOnly ? "" : "C:";
    const Case cases[] = {
        {"all set", {root + "/home/t/.cfg", "/home/t", "/etc/xdg"},
         {"/usr/bin/RECDRV.DAT", root + "/home/t/.cfg/mirute/RECDRV.DAT", "/etc/xdg/mirute/RECDRV.DAT"}},
        {"no XDG_CONFIG_HOME", {"", "/home/t", "/etc/xdg"},
         {"/usr/bin/RECDRV.DAT", "/home/t/.config/mirute/RECDRV.DAT", "/etc/xdg/mirute/RECDRV.DAT"}},
        {"a relative XDG_CONFIG_HOME is not valid", {".cfg", "/home/t", "/etc/xdg"},
         {"/usr/bin/RECDRV.DAT", "/home/t/.config/mirute/RECDRV.DAT", "/etc/xdg/mirute/RECDRV.DAT"}},
        {"no home", {"", "", "/etc/xdg"}, {"/usr/bin/RECDRV.DAT", "/etc/xdg/mirute/RECDRV.DAT"}},
        {"no system folder", {"", "/home/t", ""}, {"/usr/bin/RECDRV.DAT", "/home/t/.config/mirute/RECDRV.DAT"}},
        {"nothing set", {}, {"/usr/bin/RECDRV.DAT"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Windows joins with its own separator, which the generic form turns back.
        std::vector<std::string> files;
        // Each found path is taken to its generic form, which turns the backslashes Windows joins
        // with back into "/", then copied byte for byte into a std::string.
        for (const std::string& file : RecDrvSearchOrder("/usr/bin", c.config)) {
            const std::u8string generic = test::FromUtf8(file).generic_u8string();
            files.emplace_back(generic.begin(), generic.end());
        }
        EXPECT_EQ(files, c.files);
    }
}

TEST(RecDrv, TheFirstFileThatExistsIsUsedAndNoOther)
{
    struct Case {
        const char* what;
        const char* beside;   // nullptr: no file there
        const char* user;
        const char* system;
        const char* drive;
    };
    // Presence, not content, picks the file: an empty file beside the program still wins and
    // yields the defaults, although the user's file holds /user/.
    const Case cases[] = {
        {"none: the defaults", nullptr, nullptr, nullptr, "A:\\"},
        {"the system's only", nullptr, nullptr, "/sys/\r\n", "/sys/"},
        {"the user's before the system's", nullptr, "/user/\r\n", "/sys/\r\n", "/user/"},
        {"beside the program before both", "/beside/\r\n", "/user/\r\n", "/sys/\r\n", "/beside/"},
        {"an empty file is still the one used", "", "/user/\r\n", "/sys/\r\n", "A:\\"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const auto program = dir.path() / "bin";
        const auto user = dir.path() / "config";
        const auto system = dir.path() / "xdg";
        std::filesystem::create_directories(program);
        std::filesystem::create_directories(user / "mirute");
        std::filesystem::create_directories(system / "mirute");
        if (c.beside) test::WriteBytes(program / "RECDRV.DAT", c.beside);
        if (c.user) test::WriteBytes(user / "mirute" / "RECDRV.DAT", c.user);
        if (c.system) test::WriteBytes(system / "mirute" / "RECDRV.DAT", c.system);

        // Home points nowhere, so the user slot can only be filled from the config folder given
        // here.
        const ConfigFolders config{TempDir::Utf8(user), "/nonexistent-home", TempDir::Utf8(system)};
        EXPECT_EQ(ReadRecDrv(RecDrvSearchOrder(TempDir::Utf8(program), config), Defaults).RecordDrive, c.drive);
    }
}

}  // namespace
}  // namespace mirute
