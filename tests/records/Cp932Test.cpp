#include <gtest/gtest.h>

#include "records/Cp932.h"
#include "tests/support/RecordTestSupport.h"

namespace mirute {
namespace {

using test::Hex;

struct EncodeCase {
    const char* utf8;
    const char* cp932;   // as Hex() writes it
};

TEST(Cp932, EncodesTheCharactersOfTheRecords)
{
    const EncodeCase cases[] = {
        {"○", "81 9b"},          // U+25CB, right answer
        {"×", "81 7e"},          // U+00D7, wrong answer
        {"÷", "81 80"},          // U+00F7, in every problem text
        {"･", "a5"},             // U+FF65, halfwidth middle dot
        {"　", "81 40"},         // U+3000, ideographic blank
        {"ｱﾀﾞ", "b1 c0 de"},     // halfwidth katakana are single bytes
        {"ア", "83 41"},
        {"あいう", "82 a0 82 a2 82 a4"},
        {"～", "81 60"},          // U+FF5E, the fullwidth tilde
        {"－", "81 7c"},          // U+FF0D, the fullwidth hyphen-minus
        {"①", "87 40"},          // NEC row 13
        {"A:\\~", "41 3a 5c 7e"}, // ASCII stays as it is
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        auto bytes = Utf8ToCp932(c.utf8);
        ASSERT_TRUE(bytes.has_value());
        EXPECT_EQ(Hex(*bytes), c.cp932);
        auto back = Cp932ToUtf8(*bytes);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, c.utf8);
    }
}

TEST(Cp932, RefusesTextItCannotWriteBack)
{
    const char* cases[] = {
        "😀",             // outside code page 932
        "한",
        "a😀b",
        "¥",              // glibc writes 0x5C, which reads back as "\"
        "‾",              // glibc writes 0x7E, which reads back as "~"
        "〜",             // U+301C: glibc writes the code of U+FF5E
        "−",              // U+2212: glibc writes the code of U+FF0D
        "—",              // U+2014: glibc writes the code of U+2015
        "\x80",           // not UTF-8 at all
        "\xC0\x80",       // overlong NUL
    };
    for (const char* text : cases) {
        SCOPED_TRACE(Hex(text));
        EXPECT_FALSE(Utf8ToCp932(text).has_value());
    }
}

TEST(Cp932, DecodesAndRefusesBrokenBytes)
{
    EXPECT_EQ(Cp932ToUtf8("\x83\x5c\x5c"), std::optional<std::string>("ソ\\"));  // 0x5C as a trail byte
    EXPECT_EQ(Cp932ToUtf8("\x81\x60"), std::optional<std::string>("～"));

    for (const char* bytes : {"\x80", "\xA0", "\xFD", "abc\x81"}) {
        SCOPED_TRACE(Hex(bytes));
        EXPECT_FALSE(Cp932ToUtf8(bytes).has_value());
    }
}

TEST(Cp932, DecodesTextThatGrowsThreefold)
{
    // Each halfwidth katakana byte becomes three UTF-8 bytes.
    const std::string bytes(300, '\xB1');
    std::string expected;
    for (int i = 0; i < 300; ++i) expected += "ｱ";
    EXPECT_EQ(Cp932ToUtf8(bytes), std::optional<std::string>(expected));
}

TEST(Utf8, AcceptsOnlyStrictUtf8)
{
    const struct {
        const char* bytes;
        bool valid;
    } cases[] = {
        {"", true},
        {"abc", true},
        {"あ", true},
        {"\xF0\x9F\x98\x80", true},   // U+1F600
        {"\xF4\x8F\xBF\xBF", true},   // U+10FFFF
        {"\xED\x9F\xBF", true},       // U+D7FF, just below the surrogates
        {"\xEE\x80\x80", true},       // U+E000, just above them
        {"\xC2\x80", true},           // U+0080, the smallest two-byte form
        {"\x80", false},              // a continuation byte on its own
        {"\xC0\x80", false},          // overlong
        {"\xC1\xBF", false},          // overlong
        {"\xE0\x9F\xBF", false},      // overlong three-byte form
        {"\xF0\x8F\xBF\xBF", false},  // overlong four-byte form
        {"\xED\xA0\x80", false},      // surrogate U+D800
        {"\xED\xBF\xBF", false},      // surrogate U+DFFF
        {"\xF4\x90\x80\x80", false},  // U+110000
        {"\xF8\x88\x80\x80\x80", false},
        {"\xFF", false},
        {"\xE3\x81", false},          // cut off
        {"\xC3\x41", false},          // continuation missing
        {"a\xE3\x81\x82\x82", false}, // a stray byte after a good character
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Hex(c.bytes));
        EXPECT_EQ(IsValidUtf8(c.bytes), c.valid);
    }
}

}  // namespace
}  // namespace mirute
