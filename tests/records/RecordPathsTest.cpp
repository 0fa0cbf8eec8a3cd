#include <gtest/gtest.h>

#include <set>

#include "records/RecordFile.h"
#include "records/RecordLines.h"
#include "records/RecordPaths.h"
#include "tests/support/RecordTestSupport.h"

namespace mirute {
namespace {

using test::TempDir;

TEST(RecordPaths, NamesFromFolderNameDateAndTime)
{
    const struct {
        const char* drive;
        const char* second;
        const char* name;
        const char* date;
        const char* time;
        const char* primary;
        const char* secondPath;
    } cases[] = {
        {"A:\\", "", "あいう", "06-03-2002", "09:05:30", "A:\\あいう_-202_0905.REC", ""},
        {"A:\\", "", "あいう", "12-31-2002", "09:05:59", "A:\\あいう_-202_0905.REC", ""},  // same every day of the year
        {"A:\\", "", "あいう", "06-03-2026", "23:59:00", "A:\\あいう_-226_2359.REC", ""},
        {"A:\\", "D:\\kiroku\\", "あいう", "06-03-2002", "10:46:05", "A:\\あいう_-202_1046.REC",
         "D:\\kiroku\\あいう.dat"},
        {"", "", "ｱｲｳ", "01-01-2024", "00:00:00", "ｱｲｳ_-224_0000.REC", ""},  // empty folder: relative name
        {"/home/t/rec", "/x/", "b", "01-01-2024", "07:08:09", "/home/t/recb_-224_0708.REC", "/x/b.dat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.primary);
        const RecordPaths paths = MakeRecordPaths(c.drive, c.second, c.name, c.date, c.time);
        EXPECT_EQ(paths.Primary, c.primary);
        EXPECT_EQ(paths.Second, c.secondPath);
    }
}

TEST(PupilName, UsableNames)
{
    const struct {
        std::string name;
        bool usable;
    } cases[] = {
        {"あいう", true},
        {"Taro", true},
        {"ﾀﾛｳ", true},        // halfwidth katakana
        {"山田　花子", true},  // ideographic blank
        {"a b", true},
        {"a..b", true},        // dots inside are fine
        {"...", true},
        {".a", true},
        {"a/b", false},
        {"a\\b", false},
        {":", false},
        {"a*", false},
        {"?", false},
        {"\"", false},
        {"<", false},
        {">", false},
        {"|", false},
        {"a\tb", false},
        {"a\nb", false},
        {"\x7F", false},
        {"a\xC2\x85", false},  // U+0085, a C1 control
        {".", false},
        {"..", false},
        {"", false},
        {"😀", false},
        {"한", false},
        {"¥", false},          // would be written as a backslash byte
        {"\xE3\x81", false},   // broken UTF-8
        // Windows' device names, before any dot and in any case: "CON.dat"
        // in the second folder would be the console.
        {"CON", false},
        {"nul.txt", false},
        {"Com1", false},
        {"lpt9", false},
        {"AUX .x", false},
        {"COM10", true},
        {"CONSOLE", true},
        {"a.CON", true},
        {"ＣＯＮ", true},     // fullwidth letters are no device
        // Within the length every system can hold with the date and time.
        {std::string(MaxPupilNameBytes, 'a'), true},
        {std::string(MaxPupilNameBytes + 1, 'a'), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(test::Hex(c.name));
        EXPECT_EQ(IsUsablePupilName(c.name), c.usable);
    }
}

std::set<std::string> Listing(const std::filesystem::path& root)
{
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::u8string name = std::filesystem::relative(entry.path(), root).generic_u8string();
        found.insert(std::string(name.begin(), name.end()));
    }
    return found;
}

// A sign-in that checks the name before it creates anything: rejected names
// leave no file anywhere, inside the record folder or around it.
TEST(PupilName, RejectedNameCreatesNoFile)
{
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "rec" / "a");
    const std::string drive = TempDir::Utf8(dir.path() / "rec") + "/";
    auto signIn = [&](const std::string& name) {
        if (!IsUsablePupilName(name)) return false;
        const RecordPaths paths = MakeRecordPaths(drive, "", name, "06-03-2002", "09:05:30");
        return WriteRecordLine(RealFiles(), paths.Primary, FileSeam::Mode::Append, HeaderLine(name));
    };

    for (const char* name : {"a/b", "../x", "..", ".", "a\\b", "c:d", "e\nf", "😀", ""}) {
        SCOPED_TRACE(test::Hex(name));
        EXPECT_FALSE(signIn(name));
    }
    EXPECT_EQ(Listing(dir.path()), (std::set<std::string>{"rec", "rec/a"}));

    EXPECT_TRUE(signIn("a..b"));
    EXPECT_EQ(Listing(dir.path()), (std::set<std::string>{"rec", "rec/a", "rec/a..b_-202_0905.REC"}));
}

}  // namespace
}  // namespace mirute
