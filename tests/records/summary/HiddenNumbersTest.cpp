// The numbers まとめ shows its pupils by while names are hidden: today's
// first sign-ins from the record files' names.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "records/summary/HiddenNumbers.h"
#include "tests/support/RecordTestSupport.h"
#include "tests/support/SummaryFixtures.h"

namespace mirute {
namespace {

TEST(SummaryHiddenNumbers, TodaysFirstSignInFromTheFilesOfTheLessonDay)
{
    test::JapanTime japan;
    test::TempDir dir;
    const struct {
        const char8_t* file;
        const char* pupil;
        int day, hour, minute;   // written, June 2024
    } files[] = {
        {u8"か_-224_1005.REC", "か", 13, 10, 20},
        {u8"か_-224_0901.REC", "か", 13, 9, 40},
        {u8"あ_-224_0903.REC", "あ", 13, 9, 30},
        {u8"あ_-224_0800.REC", "あ", 12, 8, 30},   // an earlier minute of another day
        {u8"さ_-224_0700.REC", "さ", 12, 7, 30},
        {u8"た_-199_2359.REC", "た", 13, 0, 10},   // signed in the evening before: lesson day 12
        {u8"な.REC", "な", 13, 11, 0},             // no sign-in time in its name
    };
    for (const auto& f : files) {
        test::WriteBytes(dir.path() / f.file,
                         test::RecordBytes({std::string("ミルテ '") + f.pupil + "'", "レベル01,'スタート','09:05:00'",
                                            "'3.6 ÷ 3 = ','1.2',○,5,5'"}));
        test::SetLocalWriteTime(dir.path() / f.file, 2024, 6, f.day, f.hour, f.minute);
    }
    PupilFiles pupilFiles;
    SummaryReader reader;
    SummariseFolders({dir.path()}, reader, false, &pupilFiles);
    ASSERT_EQ(reader.Summary().size(), 5u);

    const FirstSignIns first = FirstSignInsOn(reader.Summary(), pupilFiles, "2024-06-13");
    EXPECT_EQ(first, (FirstSignIns{{"あ", 9 * 60 + 3}, {"か", 9 * 60 + 1}, {"さ", std::nullopt},
                                   {"た", std::nullopt}, {"な", std::nullopt}}));

    const std::map<std::string, int> numbers = SummaryHiddenNumbers(reader.Summary(), pupilFiles, "2024-06-13");
    EXPECT_EQ(numbers.at("か"), 1);
    EXPECT_EQ(numbers.at("あ"), 2);
    EXPECT_EQ((std::set<int>{numbers.at("さ"), numbers.at("た"), numbers.at("な")}), (std::set<int>{3, 4, 5}));
    // The day before, さ and た signed in.
    const std::map<std::string, int> before = SummaryHiddenNumbers(reader.Summary(), pupilFiles, "2024-06-12");
    EXPECT_EQ(before.at("さ"), 1);   // 07:00
    EXPECT_EQ(before.at("あ"), 2);   // 08:00
    EXPECT_EQ(before.at("た"), 3);   // 23:59
}

}  // namespace
}  // namespace mirute
