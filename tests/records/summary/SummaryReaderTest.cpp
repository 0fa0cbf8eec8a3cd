/*
 * Feeds record bytes to a SummaryReader and checks what it builds: each pupil's file count and
 * marks, the reader's line and skip counts, and the wrong answers passed to its callback. The Read
 * helper binds that callback to its own vectors and looks up one pupil's summary. The tests cover
 * how sets open and close, how a question ends, which lines are skipped, how header lines name
 * pupils across files, which sign-ins count as lessons (a parameterised suite), and how mistake
 * kinds reach the CSV cells.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/SummaryFixtures.h"
#include "records/summary/SummaryReader.h"
#include "records/summary/SummaryTables.h"

namespace mirute {
namespace {

using test::RecordBytes;

// Header signs in pupil あいう, Start1 opens a level 1 set, and Menu closes a set.
constexpr const char* Header = "ミルテ 'あいう'";
constexpr const char* Start1 = "レベル01,'スタート','10:46:21'";
constexpr const char* Menu = "レベル01,'メニューへもどる','10:49:02'";

// ○, △, ×, 途中 of a pupil's totals.
std::vector<long> Marks(const Totals& totals)
{
    // Copying the four counters into a vector lets one EXPECT_EQ compare and print them all.
    return {totals.Marks[0], totals.Marks[1], totals.Marks[2], totals.Marks[3]};
}

// The callback lambda captures this, so a Read must stay where it was built; the tests only use it
// as a local.
struct Read {
    SummaryReader reader;
    std::vector<WrongAnswer> wrong;
    // The line's views die with the call: keep copies of them.
    std::vector<std::string> typed;
    std::vector<std::string> problems;
    std::vector<TableRow> rows;   // each as the CSV's table of wrong answers has it
    Read()
        : reader([this](const WrongAnswer& w) {
              // The WrongAnswer itself is kept, but only the string copies and the row built here
              // may be read after the call.
              wrong.push_back(w);
              typed.emplace_back(w.Typed);
              problems.emplace_back(w.Problem);
              rows.push_back(MistakeRow(w));
          })
    {
    }
    // A missing pupil fails the test without stopping it, and the static empty summary stands in
    // so that later checks read zeros instead of throwing from at().
    const PupilSummary& Pupil(const std::string& name = "あいう")
    {
        const auto& summary = reader.Summary();
        EXPECT_TRUE(summary.count(name)) << name;
        static const PupilSummary none;
        return summary.count(name) ? summary.at(name) : none;
    }
};

TEST(SummaryReader, MarksQuestionsOfASet)
{
    Read r;
    r.reader.ReadRecordBytes(RecordBytes({Header, Start1,
                                        "'3.6 ÷ 3 = ','1.2',○,14,14'",
                                        "'7.2 ÷ 4 = ','1.7',×,31,15'",
                                        "'7.2 ÷ 4 = ','1.8',○,40,24'",
                                        "'8.4 ÷ 6 = ','14',×,50,5'",
                                        "'8.4 ÷ 6 = ','1.5',×,55,10'",
                                        "'8.4 ÷ 6 = ','1.3',×,60,17'",
                                        Menu}),
                           "A.REC");
    const PupilSummary& pupil = r.Pupil();
    EXPECT_EQ(pupil.Files, 1);
    // 3.6 ÷ 3 right at once is ○, 7.2 ÷ 4 right on its second try is △, and three wrong lines end
    // 8.4 ÷ 6 as ×, giving {1, 1, 1, 0}.
    EXPECT_EQ(Marks(pupil.All), (std::vector<long>{1, 1, 1, 0}));
    EXPECT_EQ(Marks(pupil.Levels.at(1)), Marks(pupil.All));
    // Seconds of the last line of each question: 14, 24, 17.
    EXPECT_EQ(pupil.All.Seconds.MedianTenths(), 170);
    // The four wrong lines are 1.7, 14, 1.5 and 1.3. 1.7 for 1.8 is a Calculation mistake, while
    // 14 for 1.4 has the right digits, so it is a Point mistake.
    ASSERT_EQ(r.wrong.size(), 4u);
    EXPECT_EQ(r.wrong[0].Kind, Mistake::Calculation);
    EXPECT_EQ(r.wrong[1].Kind, Mistake::Point);
    EXPECT_EQ(r.problems[1], "8.4 ÷ 6 =");
    EXPECT_EQ(r.typed[1], "14");
    EXPECT_EQ(r.wrong[1].Right.Quotient.Text(), "1.4");
    EXPECT_EQ(r.wrong[1].FileName, "A.REC");
    // Every line counts: the header, the start, six answers and the menu make 9.
    EXPECT_EQ(r.reader.Counts().Lines, 9);
    EXPECT_EQ(r.reader.Counts().Skipped, 0);
}

// A set ends at a menu line, at the next start line or at the end of the
// file; its open question is then unfinished.
TEST(SummaryReader, QuestionsLeftOpenAreUnfinished)
{
    Read r;
    r.reader.ReadRecordBytes(RecordBytes({Header,
                                        Start1, "'3.6 ÷ 3 = ','1.3',×,5,5'", Menu,
                                        "レベル07,'スタート','10:50:00'", "'857 ÷ 36 = ','22',×,9,9'",
                                        "レベル09,'スタート','10:51:00'", "'236 ÷ 3 = ','78･･･2',○,8,8'",
                                        "'47 ÷ 2 = ','23',×,12,4'"}),
                           "A.REC");
    const PupilSummary& pupil = r.Pupil();
    // There are three open questions: one closed by the menu, one closed by the next start line
    // and one closed by the end of the file. Only 236 ÷ 3 was answered right.
    EXPECT_EQ(Marks(pupil.All), (std::vector<long>{1, 0, 0, 3}));
    EXPECT_EQ(Marks(pupil.Levels.at(1)), (std::vector<long>{0, 0, 0, 1}));
    EXPECT_EQ(Marks(pupil.Levels.at(10)), (std::vector<long>{0, 0, 0, 1})) << "start number 07 is level 10";
    EXPECT_EQ(Marks(pupil.Levels.at(9)), (std::vector<long>{1, 0, 0, 1}));
    EXPECT_EQ(pupil.All.Seconds.MedianTenths(), 80) << "only finished questions have seconds";
    EXPECT_EQ(r.wrong.at(2).Kind, Mistake::Remainder) << "23 is right for 47 ÷ 2, so its remainder was wrong";
}

TEST(SummaryReader, ThirdWrongEndsTheQuestionAndAChangedProblemStartsOne)
{
    Read r;
    r.reader.ReadRecordBytes(RecordBytes({Header, Start1,
                                        "'3.6 ÷ 3 = ','1.3',×,5,5'", "'3.6 ÷ 3 = ','1.4',×,9,9'",
                                        "'3.6 ÷ 3 = ','1.5',×,12,12'",
                                        // The same problem again is a new question.
                                        "'3.6 ÷ 3 = ','1.2',○,20,8'",
                                        // A new problem before the first was ended leaves it unfinished.
                                        "'7.2 ÷ 4 = ','1.7',×,31,11'", "'4.8 ÷ 4 = ','1.2',○,40,9'", Menu}),
                           "A.REC");
    // Three wrongs make one ×, and the repeated problem answered right is ○. 7.2 ÷ 4 is cut off by
    // a new problem and left unfinished, and 4.8 ÷ 4 is a second ○.
    EXPECT_EQ(Marks(r.Pupil().All), (std::vector<long>{2, 0, 1, 1}));
    EXPECT_EQ(r.wrong.size(), 4u);
}

TEST(SummaryReader, SkipsAndCountsLinesItCannotUse)
{
    Read r;
    std::string bytes = RecordBytes({"'3.6 ÷ 3 = ','1.3',×,5,5'", "ミルテ ''"}, "\n");   // before any header
    bytes += RecordBytes({Header, "'3.6 ÷ 3 = ','1.3',×,5,5'"}, "\r");                 // outside a set
    bytes += RecordBytes({Start1, "'3.6 ÷ 3 = ','1.2',○,5,5'", "", "なにか", "'3.6 ÷ 3 = ','1.2',△,5,5'",
                          "'3.6 ÷ 3 ','1.2',○,5,5'", "'3.6 ÷ 3 = ','1.2',○,5'", "レベル10,'スタート','10:46:21'"});
    bytes += *Utf8ToCp932("'7.2 ÷ 4 = ','1") + "\xFD" + *Utf8ToCp932("',×,9,9'") + "\r\n";   // undecodable
    bytes += *Utf8ToCp932("'7.2 ÷ 4 = ','1.");                               // torn last line, no line end
    r.reader.ReadRecordBytes(bytes, "A.REC");

    // The lines are 2 + 2 + 8 + 1 + 1. The empty line counts as a line, and so does the torn piece
    // with no line end.
    EXPECT_EQ(r.reader.Counts().Lines, 14);
    // Only the header, Start1 and the first ○ line are used. The other 11 are skipped, among them
    // the empty-name header, the △ mark, the problem without "=", the line one field short and the
    // レベル10 start.
    EXPECT_EQ(r.reader.Counts().Skipped, 11);
    EXPECT_EQ(Marks(r.Pupil().All), (std::vector<long>{1, 0, 0, 0}));
    EXPECT_TRUE(r.wrong.empty());
}

TEST(SummaryReader, TornLastLineInsideACharacter)
{
    Read r;
    std::string bytes = RecordBytes({Header, Start1, "'3.6 ÷ 3 = ','1.2',○,5,5'"});
    // Utf8ToCp932 returns an optional; value() takes it, and substr(0, 6) cuts the text inside its
    // last character.
    bytes += Utf8ToCp932("'7.2 ÷").value().substr(0, 6);   // the first byte of "÷" only
    r.reader.ReadRecordBytes(bytes, "A.REC");
    EXPECT_EQ(r.reader.Counts().Lines, 4);
    // The torn piece still counts as a line and is then skipped, while the finished ○ before it
    // stays counted.
    EXPECT_EQ(r.reader.Counts().Skipped, 1);
    EXPECT_EQ(Marks(r.Pupil().All), (std::vector<long>{1, 0, 0, 0}));
}

TEST(SummaryReader, FilesWithoutAPupil)
{
    Read r;
    r.reader.ReadRecordBytes("", "EMPTY.REC");
    r.reader.ReadRecordBytes(RecordBytes({Start1, "'3.6 ÷ 3 = ','1.2',○,5,5'", Menu}), "NOHEADER.REC");
    EXPECT_TRUE(r.reader.Summary().empty());
    // Both files count, even though neither adds a pupil. The empty file adds no lines, and the
    // three lines without a header are all skipped.
    EXPECT_EQ(r.reader.Counts().Files, 2);
    EXPECT_EQ(r.reader.Counts().Lines, 3);
    EXPECT_EQ(r.reader.Counts().Skipped, 3);
}

TEST(SummaryReader, PupilsComeFromHeaderLinesAcrossFiles)
{
    Read r;
    r.reader.ReadRecordBytes(RecordBytes({Header, Start1, "'3.6 ÷ 3 = ','1.2',○,5,5'"}), "1.REC");
    r.reader.ReadRecordBytes(RecordBytes({"ミルテ 'かき'", Start1, "'3.6 ÷ 3 = ','1.2',○,7,7'",
                                        // A second sign-in into the same file ends the set.
                                        Header, "'3.6 ÷ 3 = ','1.2',○,9,9'", Start1, "'3.6 ÷ 3 = ','12',×,9,9'"}),
                           "2.REC");
    EXPECT_EQ(r.Pupil().Files, 2);
    EXPECT_EQ(r.Pupil("かき").Files, 1);
    // The ○ from 1.REC and the question left open at the end of 2.REC belong to あいう. かき's ○ is
    // counted for かき, and the answer between the second header and Start1 is the one skipped line.
    EXPECT_EQ(Marks(r.Pupil().All), (std::vector<long>{1, 0, 0, 1}));
    EXPECT_EQ(r.reader.Counts().Skipped, 1);
    ASSERT_EQ(r.wrong.size(), 1u);
    EXPECT_EQ(r.wrong[0].Pupil, "あいう");
}

// A sign-in and nothing more (a sign-in refused because a folder was
// missing leaves such a file) is no lesson: it counts in no pupil's 記録数
// and adds no pupil, in the tables as in the window.
struct SignInCase {
    // Used as the test's printed name and its generated name.
    const char* name;
    // Each inner vector becomes one file, named 1.REC, 2.REC and so on in order.
    std::vector<std::vector<std::string>> files;   // each file's lines
    long filesOfAiu;                             // 0: not in the summary
    long filesOfKaki;
};

// gtest calls this to print the parameter, so a failure shows the case name instead of raw bytes.
void PrintTo(const SignInCase& c, std::ostream* os)
{
    *os << c.name;
}

class SignInOnlyTest : public ::testing::TestWithParam<SignInCase> {};

TEST_P(SignInOnlyTest, IsNoLesson)
{
    const SignInCase& c = GetParam();
    Read r;
    int n = 0;
    for (const auto& lines : c.files) {
        std::string bytes;
        for (const std::string& line : lines) bytes += RecordBytes({line});
        r.reader.ReadRecordBytes(bytes, std::to_string(++n) + ".REC");
    }
    const ClassSummary& summary = r.reader.Summary();
    // A pupil missing from the summary is read as 0 files, to compare with the expected 0.
    EXPECT_EQ(summary.contains("あいう") ? summary.at("あいう").Files : 0, c.filesOfAiu);
    EXPECT_EQ(summary.contains("かき") ? summary.at("かき").Files : 0, c.filesOfKaki);
    EXPECT_EQ(summary.contains("あいう"), c.filesOfAiu > 0);
    EXPECT_EQ(summary.contains("かき"), c.filesOfKaki > 0);
    EXPECT_EQ(r.reader.Counts().Files, static_cast<long>(c.files.size()));
    // The CSV's 記録数 is the same count.
    const std::string csv = PupilsCsv(summary);
    // A pupil's CSV row begins with the name and the file count. A pupil with no lesson must not
    // appear in the CSV at all.
    if (c.filesOfAiu > 0) EXPECT_NE(csv.find("あいう," + std::to_string(c.filesOfAiu) + ","), std::string::npos) << csv;
    else EXPECT_EQ(csv.find("あいう"), std::string::npos) << csv;
}

// The smallest full lesson: sign-in, start, one right answer and the menu.
const std::vector<std::string> Lesson = {Header, Start1, "'3.6 ÷ 3 = ','1.2',○,5,5'", Menu};

// A started level alone makes a lesson, and a repeated sign-in in one file counts once. A sign-in
// followed only by another pupil's lesson counts for the other pupil alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, SignInOnlyTest,
    ::testing::Values(
        SignInCase{"HeaderOnly", {{Header}}, 0, 0},
        SignInCase{"HeaderThenAnUnreadableLine", {{Header, "なにか"}}, 0, 0},
        SignInCase{"AStartedLevelIsALesson", {{Header, Start1}}, 1, 0},
        SignInCase{"LessonsAndRefusedSignIns",
                   {Lesson, {Header}, Lesson, {Header}}, 2, 0},
        SignInCase{"ASecondSignInOfTheSameFileCountsOnce", {{Header, Start1, Menu, Header}}, 1, 0},
        SignInCase{"AnotherPupilsSignInAfterALesson", {{Header, Start1, Menu, "ミルテ 'かき'"}}, 1, 0},
        SignInCase{"ASignInFollowedByAnothersLesson", {{Header, "ミルテ 'かき'", Start1, Menu}}, 0, 1}),
    [](const ::testing::TestParamInfo<SignInCase>& info) { return std::string(info.param.name); });

// A right quotient marked wrong where the problem divides out: a remainder
// was typed where there is none. The CSV keeps its name あまり.
TEST(SummaryReader, ARightQuotientWhereTheProblemDividesOutIsNoRemainder)
{
    // 32.2 ÷ 14 comes out at exactly 2.3, so a wrong mark on 2.3 is NoRemainder. 8.6 ÷ 3 is 2.8
    // with 0.2 left over, so 2.8 marked wrong is Remainder.
    Read r;
    r.reader.ReadRecordBytes(RecordBytes({Header, "レベル04,'スタート','10:00:00'",
                                        "'32.2 ÷ 14 = ','2.3',×,9,9'",
                                        "'32.2 ÷ 14 = ','2.3',○,15,15'",
                                        "レベル05,'スタート','10:05:00'",
                                        "'8.6 ÷ 3 = ','2.8',×,9,9'",
                                        "'8.6 ÷ 3 = ','2.8･･･0.2',○,15,15'"}),
                           "A.REC");
    ASSERT_EQ(r.wrong.size(), 2u);
    EXPECT_EQ(r.wrong[0].Kind, Mistake::NoRemainder);
    EXPECT_EQ(r.wrong[1].Kind, Mistake::Remainder);
    // The Mistakes counters are indexed by the Mistake value cast to size_t.
    EXPECT_EQ(r.Pupil().All.Mistakes[static_cast<size_t>(Mistake::NoRemainder)], 1);
    EXPECT_EQ(r.rows[0][7], "あまり");
    // The CSV's 多いまちがい counts both as あまり.
    EXPECT_EQ(TotalsCells(r.Pupil().All)[7], "あまり");
}

}  // namespace
}  // namespace mirute
