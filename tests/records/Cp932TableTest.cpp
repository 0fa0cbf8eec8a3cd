// Every code of code page 932, read and written again, against the table
// that glibc's iconv gives (cp932-table.txt): the Windows conversion must
// give the same text and the same bytes, so a record file reads and
// writes alike on both systems.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "records/Cp932.h"
#include "records/TextFile.h"
#include "tests/support/RecordTestSupport.h"

namespace mirute {
namespace {

std::string HexOf(std::string_view bytes)
{
    std::string out;
    char two[3];
    for (unsigned char b : bytes) {
        std::snprintf(two, sizeof two, "%02x", b);
        out += two;
    }
    return out;
}

// One line per code: the code, its UTF-8 ("-" when it does not read), and
// the bytes that text is written as ("-" when it cannot be written).
std::string Line(std::string_view code)
{
    std::string line = HexOf(code);
    const auto text = Cp932ToUtf8(code);
    line += " " + (text ? HexOf(*text) : "-");
    if (text) {
        const auto written = Utf8ToCp932(*text);
        line += " " + (written ? HexOf(*written) : "-");
    }
    return line;
}

std::vector<std::string> TableOfEveryCode()
{
    std::vector<std::string> lines;
    auto lead = [](int b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); };
    for (int b = 0; b < 0x100; ++b) {
        const char one = static_cast<char>(b);
        if (!lead(b)) {
            lines.push_back(Line(std::string_view(&one, 1)));
            continue;
        }
        for (int t = 0x40; t <= 0xFC; ++t) {
            if (t == 0x7F) continue;
            const char two[2] = {one, static_cast<char>(t)};
            lines.push_back(Line(std::string_view(two, 2)));
        }
    }
    return lines;
}

TEST(Cp932Table, EveryCodeReadsAndWritesAsGlibcHasIt)
{
    const std::string file = std::string(MIRUTE_SOURCE_DIR) + "/tests/records/cp932-table.txt";
    const std::vector<std::string> actual = TableOfEveryCode();
    // MIRUTE_WRITE_CP932_TABLE=1 on Linux writes the table anew.
    if (std::getenv("MIRUTE_WRITE_CP932_TABLE") != nullptr) {
        std::ofstream out(test::FromUtf8(file), std::ios::binary);
        for (const auto& line : actual) out << line << "\n";
    }
    const auto bytes = ReadFileBytes(file);
    ASSERT_TRUE(bytes.has_value()) << file;
    const std::vector<std::string> expected = SplitLines(*bytes);
    ASSERT_EQ(actual.size(), expected.size());
    int differences = 0;
    for (size_t i = 0; i < actual.size(); ++i) {
        if (actual[i] == expected[i]) continue;
        if (++differences <= 20) ADD_FAILURE() << "got " << actual[i] << ", the table has " << expected[i];
    }
    EXPECT_EQ(differences, 0);
}

// The fuzzer's seeds, which hold the cases it once found: text written
// reads back as it was, and bytes read write again and read back the same.
TEST(Cp932Table, TheFuzzSeedsGoThereAndBack)
{
    const auto folder = test::FromUtf8(std::string(MIRUTE_SOURCE_DIR) + "/fuzz/corpus/cp932");
    int written = 0, read = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const auto bytes = ReadFileBytes(test::TempDir::Utf8(entry.path()));
        ASSERT_TRUE(bytes.has_value());
        SCOPED_TRACE(test::TempDir::Utf8(entry.path().filename()));
        if (const auto cp932 = Utf8ToCp932(*bytes)) {
            ++written;
            EXPECT_EQ(Cp932ToUtf8(*cp932), bytes);
        }
        if (const auto utf8 = Cp932ToUtf8(*bytes)) {
            ++read;
            const auto again = Utf8ToCp932(*utf8);
            ASSERT_TRUE(again.has_value());
            EXPECT_EQ(Cp932ToUtf8(*again), utf8);
        }
    }
    EXPECT_GT(written, 0);
    EXPECT_GT(read, 0);
}

}  // namespace
}  // namespace mirute
