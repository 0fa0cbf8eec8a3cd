#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <vector>

#include "app/AdminCommands.h"
#include "tests/support/RecordTestSupport.h"
#include "ui/platform/Passcode.h"
#include "ui/platform/TeacherSettingsFile.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace mirute::test {
namespace {

namespace fs = std::filesystem;

// A deployed program: bin/ with its RECDRV.DAT, share/mirute/beep.wav, the
// user's and the machine's configuration folders, and record folders.
class AdminTest : public ::testing::Test {
protected:
    AdminTest()
    {
        for (const char* folder : {"bin", "share/mirute", "home", "system", "kiroku", "copy"})
            fs::create_directories(dir.path() / folder);
        WriteBytes(dir.path() / "share/mirute/beep.wav", "RIFF");
        places = {dir.Prefix() + "bin", dir.Prefix() + "documents/学習記録/",
                  {dir.Prefix() + "home", "", dir.Prefix() + "system"}};
    }

    // Written as an administrator writes it on this system, in its own
    // separators.
    void WriteRecDrv(std::string text)
    {
        if (fs::path::preferred_separator == '\\') std::replace(text.begin(), text.end(), '/', '\\');
        WriteBytes(dir.path() / "bin/RECDRV.DAT", text);
    }

    // The report names the files it made in the system's separators ('\\'
    // on Windows), never a mix of both in one name; its text and the lines
    // looked for are compared with '/'.
    int SelfCheck(std::string& text, bool soundPlayer = true)
    {
        std::ostringstream out;
        const int result = RunSelfCheck(places, soundPlayer, out);
        std::istringstream words(out.str());
        for (std::string word; words >> word;) {
            const bool mixed = word.find('/') != std::string::npos && word.find('\\') != std::string::npos;
            EXPECT_FALSE(mixed) << word << "\n" << out.str();
        }
        text = Slashed(out.str());
        return result;
    }
    static std::string Slashed(std::string text)
    {
        std::replace(text.begin(), text.end(), '\\', '/');
        return text;
    }

    TempDir dir;
    ProgramPlaces places;
};

// After deploying: each kind of folder trouble is a line beginning with "×"
// naming the folder, and a non-zero exit; a well set machine gives 0.
TEST_F(AdminTest, SelfCheckFindsEachFolderTrouble)
{
    const std::string kiroku = dir.Prefix() + "kiroku/", copy = dir.Prefix() + "copy/";
    const struct {
        const char* what;
        std::string recdrv;
        int exit;
        std::vector<std::string> lines;
    } cases[] = {
        {"all well", kiroku + "\r\n" + copy + "\r\n", 0,
         {"○ RECDRV.DAT: " + dir.Prefix() + "bin/RECDRV.DAT（これを読みます）",
          "○ 記録のフォルダー " + kiroku + ": 書けます", "○ 2つ目のフォルダー " + copy + ": 書けます",
          "すべて問題ありません。"}},
        {"a folder missing", dir.Prefix() + "nothere/\r\n" + copy + "\r\n", 1,
         {"× 記録のフォルダー " + dir.Prefix() + "nothere/: ありません"}},
        {"a share not there", kiroku + "\r\n" + dir.Prefix() + "server/kiroku/\r\n", 1,
         {"× 2つ目のフォルダー " + dir.Prefix() + "server/kiroku/: ありません", "問題が 1 件あります"}},
        {"no final separator", dir.Prefix() + "kiroku\r\n", 1,
         {"× 記録のフォルダー " + dir.Prefix() + "kiroku: 最後が \\ （または /）ではありません", "・ 2つ目のフォルダー: なし"}},
        // The default folder in the documents is made at the first sign-in.
        {"no RECDRV.DAT", "", 0,
         {"・ RECDRV.DAT: " + dir.Prefix() + "bin/RECDRV.DAT（ありません）",
          "・ 記録のフォルダー " + places.defaultRecordFolder + ": まだありません。はじめてのサインインで作ります。"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(dir.path() / "bin/RECDRV.DAT");
        if (!c.recdrv.empty()) WriteRecDrv(c.recdrv);
        std::string text;
        EXPECT_EQ(SelfCheck(text), c.exit) << text;
        for (const std::string& line : c.lines) EXPECT_NE(text.find(Slashed(line)), std::string::npos) << line << "\n" << text;
        // The folders hold no test file afterwards.
        EXPECT_TRUE(fs::is_empty(dir.path() / "kiroku"));
        EXPECT_TRUE(fs::is_empty(dir.path() / "copy"));
    }
}

TEST_F(AdminTest, SelfCheckFindsAFolderItCannotWrite)
{
#ifdef _WIN32
    GTEST_SKIP() << "permission bits make only a file read-only on Windows, and Wine does not enforce a folder's "
                    "access rights, so no folder here refuses a new file";
#else
    fs::create_directories(dir.path() / "readonly");
    std::string readOnly = dir.Prefix() + "readonly/";
    if (::geteuid() == 0) readOnly = "/proc/";   // root writes into any folder of its own disk
    else fs::permissions(dir.path() / "readonly", fs::perms::owner_read | fs::perms::owner_exec);
    WriteRecDrv(dir.Prefix() + "kiroku/\r\n" + readOnly + "\r\n");
    std::string text;
    EXPECT_EQ(SelfCheck(text), 1) << text;
    EXPECT_NE(text.find("× 2つ目のフォルダー " + readOnly + ": ありますが、書けません"), std::string::npos) << text;
    EXPECT_TRUE(fs::is_empty(dir.path() / "kiroku"));
    std::error_code ignored;   // made writable again for the clean-up
    fs::permissions(dir.path() / "readonly", fs::perms::owner_all, fs::perm_options::add, ignored);
#endif
}

TEST_F(AdminTest, SelfCheckNamesTheFilesReadTheSoundAndTheVersion)
{
    WriteRecDrv(dir.Prefix() + "kiroku/\r\n");
    fs::create_directories(dir.path() / "home/mirute");
    WriteBytes(dir.path() / "home/mirute/RECDRV.DAT", "elsewhere/\r\n");
    fs::create_directories(dir.path() / "system/mirute");
    WriteBytes(dir.path() / "system/mirute/mirute.conf", "[live]\nIdleMinutes=99\n");
    fs::remove(dir.path() / "share/mirute/beep.wav");
    std::string text;
    EXPECT_EQ(SelfCheck(text, false), 1);
    for (const std::string& line : std::vector<std::string>{
             "ミルテ " MIRUTE_TEST_VERSION " の点検",
             "・ RECDRV.DAT: " + dir.Prefix() + "home/mirute/RECDRV.DAT（ありますが、先に見つかったファイルを読みます）",
             "・ 設定ファイル（この利用者）: " + dir.Prefix() + "home/mirute/mirute.conf（ありません）",
             "○ 設定ファイル（このコンピューター全体）: " + dir.Prefix() + "system/mirute/mirute.conf（これを読みます）",
             std::string("× 設定ファイルの値: mirute: ") + dir.Prefix() + "system/mirute/mirute.conf: [live] IdleMinutes",
             std::string("× 音: "), std::string("× 音を鳴らすしくみ: 見つかりません"),
             std::string("○ フォント（ゴシック）: IPAGothic"), std::string("問題が 3 件あります")}) {
        EXPECT_NE(text.find(Slashed(line)), std::string::npos) << line << "\n" << text;
    }
}

// The machine-wide passcode: asked twice, only its hash written, locked so
// that no user's file (a pupil's) can change or remove it.
TEST_F(AdminTest, SetSchoolPasscodeWritesTheLockedHashOnly)
{
    fs::create_directories(dir.path() / "system/mirute");
    WriteBytes(dir.path() / "system/mirute/mirute.conf", "[drill]\nReview=false\n");
    fs::create_directories(dir.path() / "home/mirute");
    WriteBytes(dir.path() / "home/mirute/mirute.conf", "[teacher]\nPasscodeHash=\n");   // a pupil's try
    const struct {
        const char* what;
        std::vector<std::string> typed;   // fewer than asked: the input ends
        int exit;
        std::string said;
    } cases[] = {
        {"two that differ", {"sakura", "sakuro"}, 1, "二つのパスコードが同じではありません。"},
        {"an empty one", {"", ""}, 1, "パスコードが入っていません。"},
        {"the input ends", {"sakura"}, 1, "二つのパスコードが同じではありません。"},
        {"the same twice", {"さくら2", "さくら2"}, 0, "先生のパスコードを "},
    };
    const ConfigFolders config{dir.Prefix() + "home", "", dir.Prefix() + "system"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = ReadBytes(dir.path() / "system/mirute/mirute.conf");
        size_t asked = 0;
        std::ostringstream out;
        const int result = SetSchoolPasscode(config, [&](const std::string&) -> std::optional<std::string> {
            if (asked >= c.typed.size()) return std::nullopt;
            return c.typed[asked++];
        }, out);
        EXPECT_EQ(result, c.exit);
        EXPECT_EQ(out.str().rfind(c.said, 0), 0u) << out.str();
        if (c.exit != 0) {
            EXPECT_EQ(ReadBytes(dir.path() / "system/mirute/mirute.conf"), before);
        }
    }
    const std::string file = ReadBytes(dir.path() / "system/mirute/mirute.conf");
    EXPECT_EQ(file.find("さくら2"), std::string::npos);
    EXPECT_NE(file.find("PasscodeHash%5B%24i%5D=\"$argon2id$"), std::string::npos) << file;   // as the guide shows it
    std::ostringstream warnings;
    const TeacherConfig config_ = ReadTeacherConfig(TeacherSettingsFilesOf(config), warnings);
    EXPECT_TRUE(config_.PasscodeHash.Locked);
    EXPECT_TRUE(PasscodeMatches(config_.PasscodeHash.Value, "さくら2"));
    EXPECT_FALSE(config_.Review.Value);   // the file's other keys stay
    EXPECT_EQ(warnings.str(), "");
}

TEST_F(AdminTest, SetSchoolPasscodeRefusesWhereItCannotWrite)
{
    // The machine's folder is a file: no settings folder can be made there.
    WriteBytes(dir.path() / "notafolder", "x");
    const ConfigFolders config{dir.Prefix() + "home", "", dir.Prefix() + "notafolder"};
    std::ostringstream out;
    const int result =
        SetSchoolPasscode(config, [](const std::string&) { return std::optional<std::string>("sakura"); }, out);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(out.str(), dir.Prefix() + "notafolder/mirute/mirute.conf に書けません。管理者の権限で実行してください。何も変えませんでした。\n");
}

}  // namespace
}  // namespace mirute::test
