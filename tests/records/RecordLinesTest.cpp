/*
 * Checks the text each RecordLines builder produces and the code page 932 bytes Utf8ToCp932 makes
 * of it, without the CR LF a record file adds. Also checks how SecondsField formats a count of
 * seconds.
 */
#include <gtest/gtest.h>

#include "records/Cp932.h"
#include "records/RecordLines.h"
#include "tests/support/RecordTestSupport.h"

namespace mirute {
namespace {

using test::Hex;

// cp932 is nullptr where only the text is checked.
struct LineCase {
    const char* what;
    std::string line;
    const char* text;
    const char* cp932;
};

// Each line as text and as the bytes a record file holds (without CR LF).
TEST(RecordLines, TextAndBytesOfEveryKind)
{
    // AnswerLine gives 'question','answer',mark,a,b'. The remainder follows the answer after three
    // halfwidth dots (a5 a5 a5) in the right case with a remainder; the wrong case drops it. So
    // "2.8" with "1" becomes '2.8･･･1' but "2.7" with "5" stays '2.7'.
    const LineCase cases[] = {
        {"header", HeaderLine("あいう"), "ミルテ 'あいう'",
         "83 7e 83 8b 83 65 20 27 82 a0 82 a2 82 a4 27"},
        {"header with halfwidth katakana and ideographic blank", HeaderLine("ｱｲｳ　ﾀﾛｳ"),
         "ミルテ 'ｱｲｳ　ﾀﾛｳ'", "83 7e 83 8b 83 65 20 27 b1 b2 b3 81 40 c0 db b3 27"},
        {"start", StartLine("レベル05,'スタート','", "10:21:07"), "レベル05,'スタート','10:21:07'",
         "83 8c 83 78 83 8b 30 35 2c 27 83 58 83 5e 81 5b 83 67 27 2c 27 31 30 3a 32 31 3a 30 37 27"},
        {"menu", MenuLine("10:49:02"), "レベル01,'メニューへもどる','10:49:02'",
         "83 8c 83 78 83 8b 30 31 2c 27 83 81 83 6a 83 85 81 5b 82 d6 82 e0 82 c7 82 e9 27 2c 27 31 "
         "30 3a 34 39 3a 30 32 27"},
        {"right", AnswerLine("3.6 ÷ 3 = ", true, "1.2", "", 14, 14), "'3.6 ÷ 3 = ','1.2',○,14,14'",
         "27 33 2e 36 20 81 80 20 33 20 3d 20 27 2c 27 31 2e 32 27 2c 81 9b 2c 31 34 2c 31 34 27"},
        {"wrong", AnswerLine("7.2 ÷ 4 = ", false, "1.7", "", 31, 15), "'7.2 ÷ 4 = ','1.7',×,31,15'",
         "27 37 2e 32 20 81 80 20 34 20 3d 20 27 2c 27 31 2e 37 27 2c 81 7e 2c 33 31 2c 31 35 27"},
        {"right with remainder", AnswerLine("8.6 ÷ 3 = ", true, "2.8", "1", 40, 24),
         "'8.6 ÷ 3 = ','2.8･･･1',○,40,24'",
         "27 38 2e 36 20 81 80 20 33 20 3d 20 27 2c 27 32 2e 38 a5 a5 a5 31 27 2c 81 9b 2c 34 30 2c "
         "32 34 27"},
        {"wrong never carries the remainder", AnswerLine("8.6 ÷ 3 = ", false, "2.7", "5", 9, 3),
         "'8.6 ÷ 3 = ','2.7',×,9,3'", nullptr},
        {"negative seconds lose their sign", AnswerLine("7 ÷ 2 = ", true, "3", "1", -86390, 0),
         "'7 ÷ 2 = ','3･･･1',○,86390,0'", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.line, c.text);
        // Skipped for nullptr, so those cases test the text alone.
        if (c.cp932 != nullptr) {
            auto bytes = Utf8ToCp932(c.line);
            ASSERT_TRUE(bytes.has_value());
            EXPECT_EQ(Hex(*bytes), c.cp932);
        }
    }
}

TEST(RecordLines, SecondsField)
{
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{0, "0"}, {14, "14"}, {86399, "86399"}, {-5, "5"}, {-86399, "86399"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(SecondsField(c.seconds), c.text);
    }
}

}  // namespace
}  // namespace mirute
