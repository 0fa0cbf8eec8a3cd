/*
 * Checks that SplitLines breaks text at CR LF, a lone LF or a lone CR, and that ReadFileBytes
 * returns a file's bytes unchanged, or nullopt for a missing path or a folder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/TextFile.h"
#include "tests/support/RecordTestSupport.h"

namespace mirute {
namespace {

using Lines = std::vector<std::string>;

TEST(TextFile, SplitsAtEveryKindOfLineEnd)
{
    // A final line end adds no empty line after it, so "" gives no lines while "\r\n" gives one
    // empty line.
    const struct {
        const char* text;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},   // a lone CR, then CR LF
        {"\r\n", {""}},
        {"a\r\n\r\nb\n\n", {"a", "", "b", ""}},
        {"a\n\rb", {"a", "", "b"}},     // LF CR is two line ends
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(test::Hex(c.text));
        EXPECT_EQ(SplitLines(c.text), c.lines);
    }
}

TEST(TextFile, ReadsBytesAsTheyAreAndRefusesWhatIsNoFile)
{
    test::TempDir dir;
    // The length 6 keeps the embedded NUL, which a plain C string would cut off.
    const std::string bytes("\x83\x7e\r\n\0\xff", 6);
    test::WriteBytes(dir.path() / u8"記録.REC", bytes);
    EXPECT_EQ(ReadFileBytes(dir.Prefix() + "記録.REC"), bytes);
    EXPECT_EQ(ReadFileBytes(dir.Prefix() + "missing.REC"), std::nullopt);
    EXPECT_EQ(ReadFileBytes(test::TempDir::Utf8(dir.path())), std::nullopt);   // a folder
}

}  // namespace
}  // namespace mirute
