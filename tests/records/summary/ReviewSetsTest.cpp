#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/SummaryFixtures.h"
#include "records/summary/SummaryReader.h"
#include "records/summary/SummaryTables.h"

namespace mirute {
namespace {

using test::RecordBytes;
using Lines = std::vector<std::string>;

const std::string Header = "ミルテ 'あいう'";
const std::string Menu = "レベル01,'メニューへもどる','10:49:02'";
std::string Start(const char* number) { return std::string("レベル") + number + ",'スタート','10:46:21'"; }
std::string Right(const char* problem) { return std::string("'") + problem + " = ','1',○,5,5'"; }
std::string Wrong(const char* problem) { return std::string("'") + problem + " = ','9',×,5,5'"; }

constexpr const char* A = "3.6 ÷ 3";
constexpr const char* B = "7.2 ÷ 4";
constexpr const char* C = "8.4 ÷ 6";
constexpr const char* D = "4.8 ÷ 4";

// A level 1 set: A ○, B △, C ×, so its misses are B then C.
Lines SetWithMisses()
{
    return {Start("01"), Right(A), Wrong(B), Right(B), Wrong(C), Wrong(C), Wrong(C), Menu};
}

Lines operator+(Lines a, const Lines& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct ReviewCase {
    const char* name;
    std::vector<Lines> files;      // each begins with its header line
    std::vector<long> marks;       // ○, △, ×, 途中 of the sets that are no review
    long reviewed;                 // questions of review sets
    std::string inReview;          // of each wrong answer line in order: 1 in a review set
};

void PrintTo(const ReviewCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReviewSetsTest : public ::testing::TestWithParam<ReviewCase> {};

TEST_P(ReviewSetsTest, CountsReviewSetsApart)
{
    const ReviewCase& c = GetParam();
    std::string flags;
    SummaryReader reader([&](const WrongAnswer& wrong) {
        flags += wrong.InReview ? '1' : '0';
        EXPECT_EQ(wrong.Day, "2024-06-13");
    });
    for (const Lines& file : c.files) {
        std::string bytes;
        for (const std::string& line : file) bytes += RecordBytes({line});
        reader.ReadRecordBytes(bytes, "A.REC", "2024-06-13");
    }
    const PupilSummary& pupil = reader.Summary().at("あいう");
    const Totals& all = pupil.All;
    EXPECT_EQ((std::vector<long>{all.Marks[0], all.Marks[1], all.Marks[2], all.Marks[3]}), c.marks);
    EXPECT_EQ(all.Reviewed, c.reviewed);
    EXPECT_EQ(flags, c.inReview);
    // Mistakes count the wrong lines outside review sets only.
    EXPECT_EQ(all.WrongAnswers(), static_cast<long>(std::count(flags.begin(), flags.end(), '0')));

    // The level and the day add up to the same.
    Totals levels;
    for (const auto& [level, totals] : pupil.Levels) levels.Add(totals);
    const Totals& day = pupil.Days.at("2024-06-13");
    for (const Totals* t : {static_cast<const Totals*>(&levels), &day}) {
        EXPECT_EQ(t->Marks, all.Marks);
        EXPECT_EQ(t->Mistakes, all.Mistakes);
        EXPECT_EQ(t->Reviewed, all.Reviewed);
        EXPECT_EQ(t->Seconds.Count(), all.Seconds.Count());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReviewSetsTest,
    ::testing::Values(
        ReviewCase{"FinishedReview",
                   {Lines{Header} + SetWithMisses() + Lines{Start("01"), Right(B), Wrong(C), Right(C), Menu}},
                   {1, 1, 1, 0}, 2, "00001"},
        // Its one question decides it: B is the first miss.
        ReviewCase{"ReviewLeftAfterItsFirstQuestion",
                   {Lines{Header} + SetWithMisses() + Lines{Start("01"), Wrong(B), Menu}},
                   {1, 1, 1, 0}, 1, "00001"},
        ReviewCase{"ReviewLeftAtTheEndOfTheFile",
                   {Lines{Header} + SetWithMisses() + Lines{Start("01"), Right(B)}},
                   {1, 1, 1, 0}, 1, "0000"},
        // The review misses B again, so a review of it asks B once more.
        ReviewCase{"ReviewOfAReview",
                   {Lines{Header} + SetWithMisses() + Lines{Start("01"), Wrong(B), Right(B), Right(C), Menu} +
                    Lines{Start("01"), Right(B), Menu}},
                   {1, 1, 1, 0}, 3, "00001"},
        // A review of a review that asks C, which the review got right, is none.
        ReviewCase{"AfterAReviewOnlyItsOwnMisses",
                   {Lines{Header} + SetWithMisses() + Lines{Start("01"), Wrong(B), Right(B), Right(C), Menu} +
                    Lines{Start("01"), Right(C), Menu}},
                   {2, 1, 1, 0}, 2, "00001"},
        // Starts with the first miss by chance, then goes its own way.
        ReviewCase{"SameLevelRepeatingAMissByChance",
                   {Lines{Header} + SetWithMisses() + Lines{Start("01"), Wrong(B), Right(B), Right(D), Menu}},
                   {2, 2, 1, 0}, 0, "00000"},
        ReviewCase{"MissesOutOfOrder",
                   {Lines{Header} + SetWithMisses() + Lines{Start("01"), Right(C), Right(B), Menu}},
                   {3, 1, 1, 0}, 0, "0000"},
        ReviewCase{"LongerThanTheMisses",
                   {Lines{Header} + SetWithMisses() + Lines{Start("01"), Right(B), Right(C), Wrong(B), Menu}},
                   {3, 1, 1, 1}, 0, "00000"},
        ReviewCase{"AnotherLevel",
                   {Lines{Header} + SetWithMisses() + Lines{Start("02"), Right(B), Right(C), Menu}},
                   {3, 1, 1, 0}, 0, "0000"},
        // A set without an answer line between them: the review is of that empty set, so none.
        ReviewCase{"AnEmptySetBetween",
                   {Lines{Header} + SetWithMisses() + Lines{Start("01"), Menu, Start("01"), Right(B), Menu}},
                   {2, 1, 1, 0}, 0, "0000"},
        ReviewCase{"AnEmptySetIsNoReview",
                   {Lines{Header} + SetWithMisses() + Lines{Start("01"), Menu}},
                   {1, 1, 1, 0}, 0, "0000"},
        ReviewCase{"FirstSetOfTheNextFile",
                   {Lines{Header} + SetWithMisses(), Lines{Header, Start("01"), Right(B), Right(C), Menu}},
                   {3, 1, 1, 0}, 0, "0000"},
        ReviewCase{"FirstSetAfterASecondSignInToTheFile",
                   {Lines{Header} + SetWithMisses() + Lines{Header, Start("01"), Right(B), Menu}},
                   {2, 1, 1, 0}, 0, "0000"},
        ReviewCase{"NoMissesNoReview",
                   {Lines{Header, Start("01"), Right(B), Menu, Start("01"), Right(B), Menu}},
                   {2, 0, 0, 0}, 0, ""}),
    [](const ::testing::TestParamInfo<ReviewCase>& info) { return std::string(info.param.name); });

// The tables: review questions only in なおし, every wrong line listed.
TEST(ReviewSets, TablesShowReviewsInTheirOwnColumn)
{
    std::vector<TableRow> wrongRows;
    SummaryReader reader([&](const WrongAnswer& wrong) { wrongRows.push_back(MistakeRow(wrong)); });
    std::string bytes;
    for (const std::string& line : Lines{Header} + SetWithMisses() + Lines{Start("01"), Wrong(B), Right(B), Menu})
        bytes += RecordBytes({line});
    reader.ReadRecordBytes(bytes, "A.REC", "2024-06-13");

    EXPECT_EQ(PupilsRows(reader.Summary()),
              (std::vector<TableRow>{{"あいう", "1", "3", "1", "1", "1", "0", "33.3", "5.0", "計算", "1", ""}}));
    EXPECT_EQ(LevelsRows(reader.Summary()),
              (std::vector<TableRow>{{"あいう", "1", "3", "1", "1", "1", "0", "33.3", "5.0", "計算", "1", "1 ３.６÷３"}}));
    EXPECT_EQ(DaysRows(reader.Summary()),
              (std::vector<TableRow>{{"あいう", "2024-06-13", "3", "1", "1", "1", "0", "33.3", "5.0", "計算", "1"}}));
    ASSERT_EQ(wrongRows.size(), 5u);
    const size_t review = 8;   // the column なおし
    EXPECT_EQ(wrongRows[3][review], "");
    EXPECT_EQ(wrongRows[4][review], "1");
    EXPECT_EQ(wrongRows[4].back(), "2024-06-13");
    EXPECT_EQ(wrongRows[4][3], "7.2 ÷ 4 =") << "held back, the line's texts are kept";
    EXPECT_EQ(wrongRows[4][4], "9");
    EXPECT_EQ(wrongRows[4].size(), MistakesHeader().size());
}

}  // namespace
}  // namespace mirute
