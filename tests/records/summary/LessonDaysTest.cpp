/*
 * Checks how a record file's lesson day is worked out from the sign-in time in its name and its
 * last local write time, and how summaries and class totals group answers by that day. The
 * parameterised cases call LessonDay directly on a hand-built std::tm. The LessonDaysFolder
 * fixture writes real record files with chosen write times before SummariseFolders reads them.
 * Write times must be set after the bytes are written, because the write itself moves them.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/SummaryFixtures.h"
#include "records/RecordDay.h"
#include "records/summary/SummariseFolders.h"
#include "records/summary/SummaryTables.h"
#include "tests/support/RecordTestSupport.h"

namespace mirute {
namespace {

using test::RecordBytes;
using test::TempDir;
using test::WriteBytes;

// One LessonDay case: the file name, the last write as local calendar fields, and the expected
// lesson day as YYYY-MM-DD.
struct LessonDayCase {
    const char* file;
    int year, month, day, hour, minute;   // the last write, local
    const char* lessonDay;
};

// Names a failing case by its file and write time, so cases sharing a name can be told apart.
void PrintTo(const LessonDayCase& c, std::ostream* os)
{
    *os << c.file << " " << c.hour << ":" << c.minute;
}

class LessonDayTest : public ::testing::TestWithParam<LessonDayCase> {};

TEST_P(LessonDayTest, IsTheDayOfTheSignIn)
{
    const LessonDayCase& c = GetParam();
    // Only the date and time fields are filled; tm_year counts from 1900 and tm_mon from 0, so
    // June 2024 is 124 and 5.
    std::tm written{};
    written.tm_year = c.year - 1900;
    written.tm_mon = c.month - 1;
    written.tm_mday = c.day;
    written.tm_hour = c.hour;
    written.tm_min = c.minute;
    EXPECT_EQ(LessonDay(c.file, written), c.lessonDay);
}

// A name time later than the write time means the lesson began the day before, e.g. 23:50 written
// at 00:10 on 2024-06-15 gives 2024-06-14. The cases cross a month, a year and a leap day. An
// equal time (09:05 written at 09:05) stays on the same day.
INSTANTIATE_TEST_SUITE_P(
    Cases, LessonDayTest,
    ::testing::Values(LessonDayCase{"あ_-224_0905.REC", 2024, 6, 13, 9, 40, "2024-06-13"},
                      LessonDayCase{"あ_-224_0905.REC", 2024, 6, 13, 9, 5, "2024-06-13"},
                      // Signed in before midnight, last written after it.
                      LessonDayCase{"あ_-224_2350.REC", 2024, 6, 15, 0, 10, "2024-06-14"},
                      LessonDayCase{"あ_-224_2350.rec", 2025, 1, 1, 0, 2, "2024-12-31"},
                      LessonDayCase{"あ_-224_2359.REC", 2024, 3, 1, 0, 0, "2024-02-29"},
                      // Names without a sign-in time keep the day of the last write.
                      LessonDayCase{"あ.REC", 2024, 6, 15, 0, 10, "2024-06-15"},
                      LessonDayCase{"あ_-224_2399.REC", 2024, 6, 15, 0, 10, "2024-06-15"},
                      LessonDayCase{"あ_-2x4_2350.REC", 2024, 6, 15, 0, 10, "2024-06-15"}));

// DayPlus shifts a zero-padded YYYY-MM-DD by whole days and gives nullopt for an impossible date,
// an unpadded one or an empty string.
TEST(LessonDays, DayPlus)
{
    EXPECT_EQ(DayPlus("2024-02-28", 1), "2024-02-29");
    EXPECT_EQ(DayPlus("2024-03-01", -1), "2024-02-29");
    EXPECT_EQ(DayPlus("2024-12-31", 1), "2025-01-01");
    EXPECT_EQ(DayPlus("2024-06-13", -6), "2024-06-07");
    EXPECT_EQ(DayPlus("2023-02-29", 0), std::nullopt);
    EXPECT_EQ(DayPlus("2024-6-13", 0), std::nullopt);
    EXPECT_EQ(DayPlus("", 0), std::nullopt);
}

// One pupil: two lessons on one day, one on the next, and one signed in late
// that day whose last line was written after midnight.
class LessonDaysFolder : public ::testing::Test {
protected:
    // The 23:50 file is last written on the 15th but counts for the 14th, so each of the two days
    // has two lessons.
    LessonDaysFolder()
    {
        Lesson("あ_-224_0905.REC", "", {2024, 6, 13, 9, 40});
        Lesson("あ_-224_1330.REC", "1.3", {2024, 6, 13, 14, 0});
        Lesson("あ_-224_1000.REC", "1.4", {2024, 6, 14, 10, 30});
        Lesson("あ_-224_2350.REC", "1.5", {2024, 6, 15, 0, 10});
    }
    struct When {
        int year, month, day, hour, minute;
    };
    // A set of one question 3.6 ÷ 3, answered `typed` (unless empty) then right.
    void Lesson(const char* name, const std::string& typed, When when)
    {
        const auto path = dir.path() / test::FromUtf8(name);
        std::string bytes = RecordBytes({"ミルテ 'あ'", "レベル01,'スタート','09:05:40'"});
        // The wrong line goes before the right one, which makes the question △ instead of ○.
        if (!typed.empty()) bytes += RecordBytes({"'3.6 ÷ 3 = ','" + typed + "',×,5,5'"});
        bytes += RecordBytes({"'3.6 ÷ 3 = ','1.2',○,9,9'", "レベル01,'メニューへもどる','09:08:00'"});
        WriteBytes(path, bytes);
        test::SetLocalWriteTime(path, when.year, when.month, when.day, when.hour, when.minute);
    }

    test::JapanTime japan;
    TempDir dir;
};

TEST_F(LessonDaysFolder, TotalsByDayAndDaysOfWrongAnswers)
{
    std::vector<std::string> wrong;
    SummaryReader reader([&](const WrongAnswer& w) { wrong.push_back(std::string(w.Typed) + " " + std::string(w.Day)); });
    SummariseFolders({dir.path()}, reader, true);
    EXPECT_EQ(DaysRows(reader.Summary()),
              (std::vector<TableRow>{{"あ", "2024-06-13", "2", "1", "1", "0", "0", "50.0", "9.0", "計算", "0"},
                                     {"あ", "2024-06-14", "2", "0", "2", "0", "0", "0.0", "9.0", "計算", "0"}}));
    // Both 14th-day wrong answers come after the 13th's, and 1000 is read before 2350.
    EXPECT_EQ(wrong, (std::vector<std::string>{"1.3 2024-06-13", "1.4 2024-06-14", "1.5 2024-06-14"}))
        << "reading order follows the lesson day, then the name's time";
    // A file that does not exist has no day.
    EXPECT_EQ(DayOfRecordFile(dir.path() / "none.REC"), "");
}

TEST_F(LessonDaysFolder, ClassTotalsOverDays)
{
    WriteBytes(dir.path() / u8"い_-224_1000.REC", RecordBytes({"ミルテ 'い'", "レベル01,'スタート','09:05:40'",
                                                             "'3.6 ÷ 3 = ','12',×,5,5'", "'3.6 ÷ 3 = ','1.2',○,9,9'"}));
    test::SetLocalWriteTime(dir.path() / u8"い_-224_1000.REC", 2024, 6, 14, 10, 30);
    SummaryReader reader;
    SummariseFolders({dir.path()}, reader, false);

    // An empty bound leaves that side open. Nothing falls on the 15th, because the file written
    // then belongs to the 14th.
    auto finished = [&](const char* from, const char* to) { return ClassTotals(reader.Summary(), from, to).Finished(); };
    EXPECT_EQ(finished("", ""), 5);
    EXPECT_EQ(finished("2024-06-14", ""), 3);
    EXPECT_EQ(finished("", "2024-06-13"), 2);
    EXPECT_EQ(finished("2024-06-14", "2024-06-14"), 3);
    EXPECT_EQ(finished("2024-06-15", ""), 0);
    const Totals day = ClassTotals(reader.Summary(), "2024-06-14", "2024-06-14");
    // On the 14th, い typed 12 for 1.2 (a point mistake), and あ typed 1.4 and 1.5 (calculation
    // mistakes).
    EXPECT_EQ(day.Mistakes[static_cast<size_t>(Mistake::Point)], 1);
    EXPECT_EQ(day.Mistakes[static_cast<size_t>(Mistake::Calculation)], 2);
    EXPECT_EQ(day.Seconds.MedianTenths(), 90);
}

}  // namespace
}  // namespace mirute
