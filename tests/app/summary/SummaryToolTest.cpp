/*
 * Tests the summary tool: CsvCell's formula guard and quoting, and the pupils, levels, days and
 * mistakes tables built from a folder of record files. It also reads the xlsx workbook back with
 * Python's openpyxl, checks help and error messages in two languages, and runs the built program
 * through the shell to check its exit status. The fixture writes three record files, one of them
 * in a subfolder. Run appends that folder to the arguments, keeps standard error in counts and
 * returns standard output.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <sys/wait.h>

#include "tests/support/SummaryFixtures.h"
#include "app/summary/SummaryTool.h"
#include "records/summary/Csv.h"
#include "tests/support/RecordTestSupport.h"

namespace mirute {
namespace {

using test::Hex;
using test::ReadBytes;
using test::RecordBytes;
using test::TempDir;
using test::WriteBytes;

// One CsvCell input and the cell it must become.
struct CellCase {
    const char* text;
    const char* cell;
};

// Lets gtest name a failing parameter by its input text.
void PrintTo(const CellCase& c, std::ostream* os)
{
    *os << "\"" << c.text << "\"";
}

class CsvCellTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(CsvCellTest, GuardsFormulasThenQuotes)
{
    EXPECT_EQ(CsvCell(GetParam().text), GetParam().cell);
}

// A leading =, +, - or @ gets a ' in front, and then any text holding a comma, a quote or a line
// break is wrapped in quotes with inner quotes doubled. The last case shows this order: "=a,"b""
// is first guarded to '=a,"b" and then quoted. "a=b" stays as it is because its = is not first.
INSTANTIATE_TEST_SUITE_P(
    Cells, CsvCellTest,
    ::testing::Values(CellCase{"", ""}, CellCase{"あいう", "あいう"}, CellCase{"=1+2", "'=1+2"},
                      CellCase{"+1", "'+1"}, CellCase{"-1", "'-1"}, CellCase{"@SUM(A1)", "'@SUM(A1)"},
                      CellCase{"a=b", "a=b"}, CellCase{"a,b", "\"a,b\""}, CellCase{"a\"b", "\"a\"\"b\""},
                      CellCase{"a\r\nb", "\"a\r\nb\""}, CellCase{"a\nb", "\"a\nb\""},
                      CellCase{"=a,\"b\"", "\"'=a,\"\"b\"\"\""}));

// Two pupils: one with two files (the older in a subfolder), one whose name
// needs the formula guard and quoting.
class SummaryToolTest : public ::testing::Test {
protected:
    // The first file holds level 1 and level 5 and closes with the menu line. The old file has one
    // line the reader skips and ends after a wrong answer. The third file has no closing line, so
    // its one question is left unfinished.
    SummaryToolTest()
    {
        std::filesystem::create_directories(dir.path() / "old");
        WriteBytes(dir.path() / u8"あいう_-224_0905.REC",
                   RecordBytes({"ミルテ 'あいう'", "レベル01,'スタート','09:05:40'",
                                "'3.6 ÷ 3 = ','1.2',○,12,12'",
                                "'7.2 ÷ 4 = ','1.3',×,25,13'",
                                "'7.2 ÷ 4 = ','1.8',○,32,20'",
                                "レベル05,'スタート','09:07:00'",
                                "'8.6 ÷ 3 = ','2.86',×,10,10'",
                                "'8.6 ÷ 3 = ','28',×,15,15'",
                                "'8.6 ÷ 3 = ','2.9',×,22,22'",
                                "'9.5 ÷ 4 = ','2.3･･･0.3',○,30,8'",
                                "レベル01,'メニューへもどる','09:08:00'"}));
        WriteBytes(dir.path() / "old" / u8"あいう_-223_1500.rec",
                   RecordBytes({"ミルテ 'あいう'", "レベル01,'スタート','15:00:10'", "なにか",
                                "'4.8 ÷ 4 = ','12',×,5,5'", "レベル01,'メニューへもどる','15:01:00'"}));
        WriteBytes(dir.path() / u8"-はな,こ_-224_1000.REC",
                   RecordBytes({"ミルテ '-はな,こ'", "レベル07,'スタート','10:00:05'", "'857 ÷ 36 = ','23',×,40,40'"}));
    }

    std::string Run(std::vector<std::string> args, int expectedStatus = 0)
    {
        args.push_back(TempDir::Utf8(dir.path()));
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunSummaryTool(args, out, err), expectedStatus);
        // Kept so tests can check the read counts the tool writes to standard error.
        counts = err.str();
        return out.str();
    }

    TempDir dir;
    std::string counts;
};

// UTF-8 byte order mark that starts every CSV.
const std::string Bom = "\xEF\xBB\xBF";

TEST_F(SummaryToolTest, PupilsTable)
{
    // For あいう, 3.6÷3 and 9.5÷4 are right first time (○), 7.2÷4 is right after a wrong try (△), and
    // 8.6÷3 has three wrong tries (×). The old file's 4.8÷4 is 途中, so 2 of 4 first-try answers
    // gives 50.0. The median of each question's last seconds 8, 12, 20, 22 is (12+20)/2 = 16.0.
    // はな's 857÷36 is unfinished and its mistake is the missing remainder.
    const std::string expected = Bom +
        "名前,記録数,問題数,○,△,×,途中,一回正解率,秒中央値,多いまちがい,なおし,つまずき\r\n"
        "\"'-はな,こ\",1,0,0,0,0,1,,,あまり,0,\r\n"
        // Two point and two calculation mistakes: the tie goes to the point.
        "あいう,2,4,2,1,1,1,50.0,16.0,小数点の位置,0,\r\n";
    const std::string csv = Run({});
    EXPECT_EQ(csv, expected) << Hex(csv);
    // The files hold 11, 5 and 3 lines, making 19; the one skipped line is なにか in the old file.
    EXPECT_EQ(counts, "mirute-summary: ファイル 3個、19行を読みました（読みとばした行 1）\n");
}

TEST_F(SummaryToolTest, LevelsTable)
{
    // The level column is not the number after レベル in the file: はな's レベル07 shows as 10. Level 5's
    // questions last 22 and 8 seconds, giving a median of 15.0.
    const std::string expected = Bom +
        "名前,レベル,問題数,○,△,×,途中,一回正解率,秒中央値,多いまちがい,なおし,レベル名\r\n"
        "\"'-はな,こ\",10,0,0,0,0,1,,,あまり,0,ふく習 857÷36\r\n"
        "あいう,1,2,1,1,0,1,50.0,16.0,小数点の位置,0,1 ３.６÷３\r\n"
        "あいう,5,2,1,0,1,0,50.0,15.0,わり進みすぎ,0,5 ８.６÷３ ｱﾏﾘ\r\n";
    const std::string csv = Run({"--levels"});
    EXPECT_EQ(csv, expected) << Hex(csv);
}

// Days come from each file's write time in Japan time. The old file falls on 2023-11-02 alone,
// with its unfinished 4.8÷4 and a point mistake. On 2024-06-13 the mistakes are 1.3 and 2.9 (計算),
// 28 (point) and 2.86 (わり進みすぎ), so 計算 leads.
TEST_F(SummaryToolTest, DaysTable)
{
    test::JapanTime japan;
    test::SetLocalWriteTime(dir.path() / u8"あいう_-224_0905.REC", 2024, 6, 13, 9, 8);
    test::SetLocalWriteTime(dir.path() / "old" / u8"あいう_-223_1500.rec", 2023, 11, 2, 15, 1);
    test::SetLocalWriteTime(dir.path() / u8"-はな,こ_-224_1000.REC", 2024, 6, 13, 10, 1);
    const std::string expected = Bom +
        "名前,日付,問題数,○,△,×,途中,一回正解率,秒中央値,多いまちがい,なおし\r\n"
        "\"'-はな,こ\",2024-06-13,0,0,0,0,1,,,あまり,0\r\n"
        "あいう,2023-11-02,0,0,0,0,1,,,小数点の位置,0\r\n"
        "あいう,2024-06-13,4,2,1,1,0,50.0,16.0,計算,0\r\n";
    const std::string csv = Run({"--days"});
    EXPECT_EQ(csv, expected) << Hex(csv);
}

// The name's date part holds only the year, so the older name (-223) can be
// the later lesson: rows follow the lesson day, then the sign-in time, then
// the line's place, and the day is the last column.
TEST_F(SummaryToolTest, MistakesInTheOrderAnswered)
{
    test::JapanTime japan;
    test::SetLocalWriteTime(dir.path() / "あいう_-224_0905.REC", 2024, 6, 13, 9, 8);
    test::SetLocalWriteTime(dir.path() / "old" / "あいう_-223_1500.rec", 2024, 6, 14, 15, 1);
    test::SetLocalWriteTime(dir.path() / "-はな,こ_-224_1000.REC", 2024, 6, 13, 10, 1);
    // An earlier file for the same pupil on the same day; 236 ÷ 3 is 78 remainder 2, so the answer
    // 7.8 counts as a point mistake.
    WriteBytes(dir.path() / "あいう_-224_0800.REC",
               RecordBytes({"ミルテ 'あいう'", "レベル09,'スタート','08:00:10'", "'236 ÷ 3 = ','7.8',×,5,5'"}));
    test::SetLocalWriteTime(dir.path() / "あいう_-224_0800.REC", 2024, 6, 13, 8, 5);
    const std::string expected = Bom +
        "名前,ファイル,レベル,問題,こたえ,正しい商,正しいあまり,まちがい,なおし,日付\r\n"
        "\"'-はな,こ\",\"'-はな,こ_-224_1000.REC\",10,857 ÷ 36 =,23,23,29,あまり,,2024-06-13\r\n"
        "あいう,あいう_-224_0800.REC,9,236 ÷ 3 =,7.8,78,2,小数点の位置,,2024-06-13\r\n"
        "あいう,あいう_-224_0905.REC,1,7.2 ÷ 4 =,1.3,1.8,0,計算,,2024-06-13\r\n"
        "あいう,あいう_-224_0905.REC,5,8.6 ÷ 3 =,2.86,2.8,0.2,わり進みすぎ,,2024-06-13\r\n"
        "あいう,あいう_-224_0905.REC,5,8.6 ÷ 3 =,28,2.8,0.2,小数点の位置,,2024-06-13\r\n"
        "あいう,あいう_-224_0905.REC,5,8.6 ÷ 3 =,2.9,2.8,0.2,計算,,2024-06-13\r\n"
        "あいう,あいう_-223_1500.rec,1,4.8 ÷ 4 =,12,1.2,0,小数点の位置,,2024-06-14\r\n";
    const std::string csv = Run({"--mistakes"});
    EXPECT_EQ(csv, expected) << Hex(csv);
}

// The workbook read back by another program (openpyxl): the typed answers
// exactly as typed, the day a date, the header row frozen.
TEST_F(SummaryToolTest, TheWorkbookKeepsTheTypedAnswersAsTyped)
{
    test::JapanTime japan;
    // These answers have a leading point or trailing zeros, so they must reach the sheet as text
    // exactly as typed.
    WriteBytes(dir.path() / "え_-226_0900.REC",
               RecordBytes({"ミルテ 'え'", "レベル01,'スタート','09:00:00'", "'3.6 ÷ 6 = ','.6',×,5,5'",
                            "'7.5 ÷ 3 = ','2.50',×,6,1'", "'28.6 ÷ 2 = ','14.30',×,7,1'"}));
    test::SetLocalWriteTime(dir.path() / "え_-226_0900.REC", 2026, 12, 10, 9, 5);
    const auto book = dir.path() / "まとめ.xlsx";
    std::ostringstream out, err;
    // --xlsx takes the workbook path, then the folder.
    ASSERT_EQ(RunSummaryTool({"--xlsx", TempDir::Utf8(book), TempDir::Utf8(dir.path())}, out, err), 0) << err.str();

    const auto script = dir.path() / "check.py";
    // The script asserts the sheet names, the headers, the typed answers, the day read back as a
    // datetime, the frozen first row, column D's width and the numeric counts. An assert prints
    // the failing value.
    WriteBytes(script, R"py(import sys, datetime, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
assert book.sheetnames == ["名前ごと", "レベルごと", "日ごと", "まちがえた答え"], book.sheetnames
sheet = book["まちがえた答え"]
head = [c.value for c in sheet[1]]
assert head[-1] == "日付" and head[4] == "入れた答え", head
rows = [r for r in sheet.iter_rows(min_row=2, values_only=True) if r[0] == "え"]
assert [r[4] for r in rows] == [".6", "2.50", "14.30"], [r[4] for r in rows]
assert rows[0][-1] == datetime.datetime(2026, 12, 10), rows[0][-1]
assert sheet.freeze_panes == "A2", sheet.freeze_panes
assert sheet.column_dimensions["D"].width >= 10
pupils = book["名前ごと"]
# The heads in the window's words, the counts and shares numbers.
head = [c.value for c in pupils[1]]
assert head[-1] == "つまずき" and head[1] == "学習した回数" and head[6] == "やりかけ", head
assert head[7] == "1回目で正解(%)" and head[8] == "1問の時間(秒)", head
assert isinstance(pupils["C2"].value, int), pupils["C2"].value
assert all(isinstance(r[7], (int, float)) or r[7] is None for r in pupils.iter_rows(min_row=2, values_only=True))
assert [c.value for c in book["日ごと"][1]][6] == "やりかけ"
print("ok")
)py");
    // Debian's own Python, which python3-openpyxl installs into.
    const std::string command = "/usr/bin/python3 '" + script.string() + "' '" + book.string() + "' > '" +
                                (dir.path() / "check.txt").string() + "' 2>&1";
    // The script's output and errors go to check.txt, which is shown if the exit status is not 0.
    EXPECT_EQ(std::system(command.c_str()), 0) << ReadBytes(dir.path() / "check.txt");
}

TEST_F(SummaryToolTest, HelpInJapaneseAndEnglish)
{
    // Both spellings print the same two-language usage to standard output and nothing to standard
    // error.
    for (const char* option : {"--help", "-h"}) {
        std::ostringstream out, err;
        EXPECT_EQ(RunSummaryTool({option}, out, err), 0) << option;
        for (const char* words : {"使い方: mirute-summary", "Usage: mirute-summary", "--mistakes", "日付", "レベル名"})
            EXPECT_NE(out.str().find(words), std::string::npos) << option << " lacks " << words;
        EXPECT_EQ(err.str(), "");
    }
}

// What the tool says is in Japanese, or in English where the user's
// language is another; the exit status is the same.
TEST_F(SummaryToolTest, SaysWhatWentWrongInTheUsersLanguage)
{
    // A folder that does not exist.
    const std::string none = TempDir::Utf8(dir.path() / "none");
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* japanese;
        const char* english;
    };
    const Case cases[] = {
        {{none}, 2, "フォルダーを読めません: ", "cannot read the folder "},
        {{"--all", none}, 2, "このオプションはありません: --all", "unknown option --all"},
        {{"--levels", "--days", none}, 2, "どれか一つだけにしてください", "choose one of"},
        {{"--xlsx"}, 2, "--xlsx のあとにファイルの名前が要ります", "--xlsx needs a file"},
        {{TempDir::Utf8(dir.path())}, 0, "ファイル 3個、19行を読みました（読みとばした行 1）", "read 3 files, 19 lines; skipped 1 lines"},
    };
    for (const Case& c : cases) {
        // Each case runs once per language with the same status. English output must hold no 0xE3
        // byte, which leads the UTF-8 form of kana and Japanese punctuation.
        for (const auto language : {MessageLanguage::Japanese, MessageLanguage::English}) {
            std::ostringstream out, err;
            EXPECT_EQ(RunSummaryTool(c.args, out, err, language), c.status);
            const char* words = language == MessageLanguage::Japanese ? c.japanese : c.english;
            EXPECT_NE(err.str().find(words), std::string::npos) << err.str();
            if (language == MessageLanguage::English) {
                EXPECT_EQ(err.str().find("\xE3"), std::string::npos) << "no Japanese in English: " << err.str();
            }
        }
    }
}

TEST_F(SummaryToolTest, WrongCommandLines)
{
    std::ostringstream out, err;
    // With no folder, two table options in either order, or an unknown option, the status is 2.
    EXPECT_EQ(RunSummaryTool({}, out, err), 2);
    EXPECT_EQ(RunSummaryTool({"--levels", "--mistakes", "x"}, out, err), 2);
    EXPECT_EQ(RunSummaryTool({"--all", "x"}, out, err), 2);
    EXPECT_EQ(RunSummaryTool({"--days", "--levels", "x"}, out, err), 2);
    // out is shared by all four calls, so this shows that none of them wrote anything.
    EXPECT_EQ(out.str(), "") << "nothing written before the command line is known good";
}

TEST_F(SummaryToolTest, TheProgramWritesTheTableAndFailsOnAMissingFolder)
{
    const std::string folder = TempDir::Utf8(dir.path());
    const std::string out = TempDir::Utf8(dir.path() / "out.csv"), err = TempDir::Utf8(dir.path() / "err.txt");
    const std::string program = MIRUTE_SUMMARY_PROGRAM;

    // The program takes its language from the locale.
    int status = std::system(("LC_ALL= LC_MESSAGES= LANG=ja_JP.UTF-8 '" + program + "' '" + folder + "' > '" + out + "' 2> '" + err + "'").c_str());
    // std::system returns a wait status, so a normal exit is checked before the exit code is read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadBytes(out), Run({}));

    EXPECT_EQ(ReadBytes(err), "mirute-summary: ファイル 3個、19行を読みました（読みとばした行 1）\n");
    // The third case shows LC_ALL overriding LANG. A missing second folder gives status 2, nothing
    // on standard output, and an error naming that folder.
    for (const auto& [locale, words] : {std::pair{"LANG=ja_JP.UTF-8", "mirute-summary: フォルダーを読めません: "},
                                        std::pair{"LANG=C.UTF-8", "mirute-summary: cannot read the folder "},
                                        std::pair{"LANG=ja_JP.UTF-8 LC_ALL=en_US.UTF-8", "mirute-summary: cannot read the folder "}}) {
        status = std::system(("LC_ALL= LC_MESSAGES= " + std::string(locale) + " '" + program + "' '" + folder + "' '" +
                              folder + "/none' > '" + out + "' 2> '" + err + "'").c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 2);
        EXPECT_EQ(ReadBytes(out), "");
        EXPECT_EQ(ReadBytes(err), words + folder + "/none\n") << locale;
    }
}

}  // namespace
}  // namespace mirute
