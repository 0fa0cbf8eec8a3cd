#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "records/Utf8Path.h"
#include "tests/support/RecordTestSupport.h"

namespace mirute {
namespace {

// Names as pupils and teachers give them: kana, kanji, full-width and
// half-width forms, a mark that no code page 932 holds, folders.
const char8_t* const Names[] = {
    u8"あいう_-224_0905.REC", u8"記録.dat", u8"ﾐﾙﾃ ＡＢＣ", u8"学習記録/５年１組", u8"〜～−", u8"😀", u8"plain.REC",
};

std::string Bytes(const std::u8string& text) { return std::string(text.begin(), text.end()); }

TEST(Utf8Path, JapaneseNamesCrossOverUnchanged)
{
    for (const char8_t* name : Names) {
        const std::string utf8 = Bytes(name);
        SCOPED_TRACE(utf8);
        const std::filesystem::path path = PathFromUtf8(utf8);
        EXPECT_EQ(path, std::filesystem::path(name));   // the same name as the system sees it
        EXPECT_EQ(Utf8FromPath(path), utf8);
        EXPECT_EQ(PathFromUtf8("x/" + utf8), std::filesystem::path("x") / path);
    }
    EXPECT_TRUE(PathFromUtf8("").empty());
    EXPECT_EQ(Utf8FromPath({}), "");
}

TEST(Utf8Path, AFileMadeByItsUtf8NameIsListedByTheSameName)
{
    test::TempDir dir;
    const std::string name = Bytes(u8"あいう_-224_0905.REC");
    std::ofstream(dir.path() / PathFromUtf8(name)) << "x";
    std::vector<std::string> listed;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        listed.push_back(Utf8FromPath(entry.path().filename()));
    EXPECT_EQ(listed, std::vector<std::string>{name});
}

}  // namespace
}  // namespace mirute
