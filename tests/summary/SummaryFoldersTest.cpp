/*
 * Tests how record files are gathered from folders and ordered for summaries. FindRecordFiles
 * walks the given folders and their subfolders, and InReadingOrder sorts the results by the pupil
 * named in each file's header line, then by the date and time in the file name, then by name and
 * path. SummariseFolders reads the files in that order through a SummaryReader and can fill a map
 * of each pupil's files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "SummaryFixtures.h"
#include "records/summary/SummariseFolders.h"
#include "tests/support/RecordTestSupport.h"

namespace mirute {
namespace {

using test::RecordBytes;
using test::TempDir;
using test::WriteBytes;

// Only the final name is kept, so same-named files in different folders compare equal.
std::vector<std::string> Names(const std::vector<std::filesystem::path>& paths)
{
    std::vector<std::string> names;
    for (const auto& p : paths) names.push_back(Utf8OfPath(p.filename()));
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

    // c.Rec appears once although its folder is given twice; case is ignored, and the
    // extensionless REC, the .bak, the .dat and the f.REC folder are left out.
    auto names = Names(FindRecordFiles({dir.path(), dir.path() / "sub"}));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a.REC", "b.rec", "c.Rec"}));
}

TEST(SummariseFolders, ReadingOrderIsPupilThenDateAndTimeThenName)
{
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "x");
    // The date part holds the year only: -224 is 2024, -199 is 1999.
    WriteBytes(dir.path() / u8"いう_-224_0905.REC", Header("い"));
    WriteBytes(dir.path() / u8"い_-199_2359.REC", Header("い"));
    WriteBytes(dir.path() / u8"い_-224_0859.REC", Header("い"));
    WriteBytes(dir.path() / "x" / u8"い_-224_0859.REC", Header("い"));
    WriteBytes(dir.path() / u8"い.REC", Header("い"));
    WriteBytes(dir.path() / u8"あ_-224_1200.REC", Header("あ"));
    // No header line names a pupil here, so this file sorts after the others and is left out of
    // pupilFiles.
    WriteBytes(dir.path() / "0_-100_0000.REC", RecordBytes({"レベル01,'スタート','10:46:21'"}));
    // The pupil is the header's, whatever the file is called.
    WriteBytes(dir.path() / u8"う_-100_0000.REC", RecordBytes({"なにか", "ミルテ 'い'"}));

    const auto ordered = InReadingOrder(FindRecordFiles({dir.path()}));
    // The dated files of い come earliest date first (-100, -199, -224), and 0859 before 0905; the
    // undated い.REC follows them.
    EXPECT_EQ(Names(ordered), (std::vector<std::string>{"あ_-224_1200.REC", "う_-100_0000.REC", "い_-199_2359.REC",
                                                          "い_-224_0859.REC", "い_-224_0859.REC", "いう_-224_0905.REC",
                                                          "い.REC", "0_-100_0000.REC"}));
    // Of the two files named い_-224_0859.REC, the one directly in dir comes first.
    EXPECT_EQ(ordered[3].parent_path(), dir.path() / "x") << "same name: by path";

    // Read in any order, the files of each pupil still come in order.
    PupilFiles pupilFiles;
    SummaryReader reader;
    SummariseFolders({dir.path()}, reader, false, &pupilFiles);
    ASSERT_EQ(pupilFiles.size(), 2u);
    EXPECT_EQ(Names(pupilFiles["あ"]), (std::vector<std::string>{"あ_-224_1200.REC"}));
    EXPECT_EQ(Names(pupilFiles["い"]), (std::vector<std::string>{"う_-100_0000.REC", "い_-199_2359.REC",
                                                                  "い_-224_0859.REC", "い_-224_0859.REC",
                                                                  "いう_-224_0905.REC", "い.REC"}));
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
    // Pupil a sorts first, then b's 0900 file before its 1000 file, giving 0, 1, 2; three lines
    // per file gives 9.
    EXPECT_EQ(order, "012");
    EXPECT_EQ(reader.Counts().Files, 3);
    EXPECT_EQ(reader.Counts().Lines, 9);
}

TEST(SummariseFolders, MissingFolders)
{
    TempDir dir;
    WriteBytes(dir.path() / "file.REC", "");
    // A path that exists as a file counts as missing; results keep the input order.
    EXPECT_EQ(MissingFolders({dir.path(), dir.path() / "none", dir.path() / "file.REC"}),
              (std::vector<std::filesystem::path>{dir.path() / "none", dir.path() / "file.REC"}));
}

}  // namespace
}  // namespace mirute
