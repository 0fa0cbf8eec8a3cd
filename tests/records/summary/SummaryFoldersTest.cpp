#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/SummaryFixtures.h"
#include "records/Utf8Path.h"
#include "records/summary/SummariseFolders.h"
#include "tests/support/RecordTestSupport.h"

namespace mirute {
namespace {

using test::RecordBytes;
using test::TempDir;
using test::WriteBytes;

std::vector<std::string> Names(const std::vector<std::filesystem::path>& paths)
{
    std::vector<std::string> names;
    for (const auto& p : paths) names.push_back(Utf8FromPath(p.filename()));
    return names;
}

std::string Header(const char* name)
{
    return RecordBytes({std::string("ミルテ '") + name + "'"});
}

TEST(SummariseFolders, FindsRecordFilesInSubfoldersOnce)
{
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "sub" / "deeper");
    WriteBytes(dir.path() / "a.REC", "");
    WriteBytes(dir.path() / "b.rec", "");
    WriteBytes(dir.path() / "sub" / "deeper" / "c.Rec", "");
    WriteBytes(dir.path() / "d.dat", "");
    WriteBytes(dir.path() / "REC", "");
    WriteBytes(dir.path() / "e.REC.bak", "");
    std::filesystem::create_directories(dir.path() / "f.REC");   // a folder, not a file

    auto names = Names(FindRecordFiles({dir.path(), dir.path() / "sub"}));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a.REC", "b.rec", "c.Rec"}));
}

// The name's date part holds the year's digits only, so it cannot order a
// pupil's lessons: the lesson day does, then the sign-in time in the name.
TEST(SummariseFolders, ReadingOrderIsPupilThenDayThenSignInThenName)
{
    test::JapanTime japan;
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "x");
    const struct {
        std::filesystem::path name;
        const char* pupil;
        int day, hour, minute;
    } files[] = {
        {u8"いう_-224_0905.REC", "い", 13, 9, 30},
        {u8"い_-199_2359.REC", "い", 13, 0, 10},   // signed in the evening before, lesson day 12
        {u8"い_-224_0859.REC", "い", 13, 9, 20},
        {std::filesystem::path("x") / u8"い_-224_0859.REC", "い", 13, 9, 20},
        {u8"い.REC", "い", 13, 12, 0},              // no sign-in time: after the day's others
        {u8"い_-224_0800.REC", "い", 14, 8, 30},    // an earlier time of a later day
        {u8"あ_-224_1200.REC", "あ", 13, 12, 30},
        {u8"う_-100_0000.REC", "い", 11, 0, 30},    // the pupil is the header's, whatever the file is called
    };
    for (const auto& f : files) {
        WriteBytes(dir.path() / f.name, Header(f.pupil) + RecordBytes({"レベル01,'スタート','10:46:21'"}));
        test::SetLocalWriteTime(dir.path() / f.name, 2024, 6, f.day, f.hour, f.minute);
    }
    WriteBytes(dir.path() / "0_-100_0000.REC", RecordBytes({"レベル01,'スタート','10:46:21'"}));

    const std::vector<std::string> pupilI = {"う_-100_0000.REC", "い_-199_2359.REC", "い_-224_0859.REC",
                                             "い_-224_0859.REC", "いう_-224_0905.REC", "い.REC", "い_-224_0800.REC"};
    std::vector<std::string> expected = {"あ_-224_1200.REC"};
    expected.insert(expected.end(), pupilI.begin(), pupilI.end());
    expected.push_back("0_-100_0000.REC");
    const auto ordered = InReadingOrder(FindRecordFiles({dir.path()}));
    EXPECT_EQ(Names(ordered), expected);
    EXPECT_EQ(ordered[3].parent_path(), dir.path() / "x") << "same name: by path";

    // Read in any order, the files of each pupil still come in order.
    PupilFiles pupilFiles;
    SummaryReader reader;
    SummariseFolders({dir.path()}, reader, false, &pupilFiles);
    ASSERT_EQ(pupilFiles.size(), 2u);
    EXPECT_EQ(Names(pupilFiles["あ"]), (std::vector<std::string>{"あ_-224_1200.REC"}));
    EXPECT_EQ(Names(pupilFiles["い"]), pupilI);
}

TEST(SummariseFolders, WrongAnswersComeInReadingOrder)
{
    TempDir dir;
    auto file = [](const char* pupil, const char* typed) {
        return RecordBytes({std::string("ミルテ '") + pupil + "'", "レベル01,'スタート','10:46:21'",
                            std::string("'3.6 ÷ 3 = ','") + typed + "',×,5,5'"});
    };
    WriteBytes(dir.path() / "b_-224_1000.REC", file("b", "2"));
    WriteBytes(dir.path() / "b_-224_0900.REC", file("b", "1"));
    WriteBytes(dir.path() / "a_-224_1100.REC", file("a", "0"));

    std::string order;
    SummaryReader reader([&](const WrongAnswer& wrong) { order += std::string(wrong.Typed); });
    SummariseFolders({dir.path()}, reader, true);
    EXPECT_EQ(order, "012");
    EXPECT_EQ(reader.Counts().Files, 3);
    EXPECT_EQ(reader.Counts().Lines, 9);
}

TEST(SummariseFolders, UnreadableFolders)
{
    TempDir dir;
    WriteBytes(dir.path() / "file.REC", "");
    EXPECT_EQ(UnreadableFolders({dir.path(), dir.path() / "none", dir.path() / "file.REC"}),
              (std::vector<std::filesystem::path>{dir.path() / "none", dir.path() / "file.REC"}));

    // A folder that is there but cannot be listed, where the system refuses
    // it (not to an administrator).
    const auto closed = dir.path() / "closed";
    std::filesystem::create_directories(closed);
    std::filesystem::permissions(closed, std::filesystem::perms::none);
    std::error_code listed;
    std::filesystem::directory_iterator(closed, listed);
    if (listed) {
        EXPECT_EQ(UnreadableFolders({dir.path(), closed}), (std::vector<std::filesystem::path>{closed}));
    }
    std::filesystem::permissions(closed, std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace mirute
