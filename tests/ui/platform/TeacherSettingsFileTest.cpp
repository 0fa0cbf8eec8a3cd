// The teacher's settings as read from the user's and the system's files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <vector>
#include <fstream>
#include <optional>
#include <sstream>

#include <QSettings>

#include "tests/support/RecordTestSupport.h"
#include "ui/platform/TeacherSettingsFile.h"

namespace mirute::test {
namespace {

struct SettingsCase {
    const char* name;
    // nullopt leaves the file unwritten; an empty string would write an empty file.
    std::optional<std::string> user, system;   // the files' texts; nullopt: no file
    bool showRightAnswer, review;
    // Warnings expected, counted as newline-ended lines written to the stream.
    int warnings;
};

class SettingsFilesFixture : public ::testing::Test {
protected:
    TempDir dir;
    // Both paths lie under dir, which is declared first; the folders are created only when Write
    // is called.
    TeacherSettingsFiles files{(dir.path() / "user" / "mirute" / "mirute.conf").string(),
                               (dir.path() / "etc" / "mirute" / "mirute.conf").string()};

    static void Write(const std::string& file, const std::string& text)
    {
        // The settings paths sit several folders deep, so the parents are created before
        // std::ofstream opens the file. An existing file is overwritten.
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        std::ofstream(file) << text;
    }
};

class TeacherSettingsFileTest : public SettingsFilesFixture, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(TeacherSettingsFileTest, EachKeyFromTheUserElseTheSystemElseItsDefault)
{
    const SettingsCase& c = GetParam();
    if (c.user) Write(files.User, *c.user);
    if (c.system) Write(files.System, *c.system);
    std::ostringstream warnings;
    const TeacherSettings read = ReadTeacherSettings(files, warnings);
    EXPECT_EQ(read.ShowRightAnswer, c.showRightAnswer);
    EXPECT_EQ(read.Review, c.review);
    const std::string said = warnings.str();
    // Counting '\n' assumes each warning ends with its own newline.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), c.warnings) << said;
}

// With no files, the defaults are ShowRightAnswer false and Review true. In UserOverSystem, the
// user's false beats the system's true, and Review comes from the system. A rejected value warns
// once and falls through to the system, then to the default. "2" is rejected while Review=0 reads
// as false. In NotAnIniFile the explicit length keeps the bytes after \x00, and the result is the
// defaults with no warning.
INSTANTIATE_TEST_SUITE_P(
    Files, TeacherSettingsFileTest,
    ::testing::Values(
        SettingsCase{"NoFile", std::nullopt, std::nullopt, false, true, 0},
        SettingsCase{"UserOnly", "[drill]\nShowRightAnswer=true\nReview=false\n", std::nullopt, true, false, 0},
        SettingsCase{"SystemOnly", std::nullopt, "[drill]\nShowRightAnswer=true\nReview=false\n", true, false, 0},
        SettingsCase{"UserOverSystem", "[drill]\nShowRightAnswer=false\n", "[drill]\nShowRightAnswer=true\nReview=false\n",
                     false, false, 0},
        SettingsCase{"BadValueFallsToSystem", "[drill]\nShowRightAnswer=maybe\n", "[drill]\nShowRightAnswer=true\n", true,
                     true, 1},
        SettingsCase{"BadValuesGiveDefaults", "[drill]\nShowRightAnswer=2\nReview=yes, please\n", std::nullopt, false,
                     true, 2},
        SettingsCase{"MissingKeyAndOtherSection", "[other]\nShowRightAnswer=true\n[drill]\nReview=0\n", std::nullopt,
                     false, false, 0},
        SettingsCase{"NotAnIniFile", std::string("\xff\xfe\x00garbage=\n[[[", 13), std::nullopt, false, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The arguments are given by position. An absolute first folder is used as is. A relative or empty
// one falls back to the second folder plus "/.config". The third folder gives the system file. An
// empty argument gives an empty user path.
TEST(TeacherSettingsFiles, FollowTheConfigurationFolders)
{
    EXPECT_EQ(TeacherSettingsFilesOf({"/x/conf", "/home/a", "/etc/xdg"}).User, "/x/conf/mirute/mirute.conf");
    EXPECT_EQ(TeacherSettingsFilesOf({"relative", "/home/a", "/etc/xdg"}).User, "/home/a/.config/mirute/mirute.conf");
    EXPECT_EQ(TeacherSettingsFilesOf({"", "/home/a", "/etc/xdg"}).System, "/etc/xdg/mirute/mirute.conf");
    EXPECT_EQ(TeacherSettingsFilesOf({}).User, "");
}

// A key the school's file locks ("Name[$i]", as in KDE's kiosk mode) holds
// over the user's file; the same mark in the user's file locks nothing.
struct LockCase {
    const char* name;
    std::string user, system;
    // Whether the read shows the school's file as holding ShowRightAnswer locked.
    bool showRightAnswer, locked;
    std::string passcode;
    bool passcodeLocked;
};

using TeacherLockTest = SettingsFilesFixture;

// A locked school key beats the user's value and the school's own plain key. The same mark in the
// user's file reads as unlocked. The school's passcode is read whole, unquoted and with its '$'
// and ','. A user's empty PasscodeHash removes an unlocked school passcode, but a locked one stays
// with its quotes removed.
const LockCase LockCases[] = {
    {"SchoolLocks", "[drill]\nShowRightAnswer=false\n", "[drill]\nShowRightAnswer[$i]=true\n", true, true, "", false},
    {"LockOverPlainSchoolKey", "", "[drill]\nShowRightAnswer=false\nShowRightAnswer[$i]=true\n", true, true, "", false},
    {"UserFileCannotLock", "[drill]\nShowRightAnswer[$i]=true\n", "", false, false, "", false},
    {"SchoolsPasscodeUnquoted", "", "[teacher]\nPasscodeHash=$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA\n", false,
     false, "$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA", false},
    {"UserRemovesSchoolsPasscode", "[teacher]\nPasscodeHash=\n", "[teacher]\nPasscodeHash=\"$argon2id$x\"\n", false,
     false, "", false},
    {"LockedPasscodeStays", "[teacher]\nPasscodeHash=\n", "[teacher]\nPasscodeHash[$i]=\"$argon2id$x\"\n", false,
     false, "$argon2id$x", true},
};

TEST_F(TeacherLockTest, SchoolLocksOverTheUser)
{
    for (const LockCase& c : LockCases) {
        SCOPED_TRACE(c.name);
        // Both files are rewritten for every case, so no case leaks into the next; an empty string
        // leaves an empty file.
        Write(files.User, c.user);
        Write(files.System, c.system);
        std::ostringstream warnings;
        const TeacherConfig read = ReadTeacherConfig(files, warnings);
        EXPECT_EQ(read.ShowRightAnswer.Value, c.showRightAnswer);
        EXPECT_EQ(read.ShowRightAnswer.Locked, c.locked);
        EXPECT_FALSE(read.Review.Locked);
        EXPECT_EQ(read.PasscodeHash.Value, c.passcode);
        EXPECT_EQ(read.PasscodeHash.Locked, c.passcodeLocked);
        EXPECT_EQ(warnings.str(), "");
    }
}

// Minutes for いまのようす: a number from 1 to 60, else the default with a
// warning; locked like any other key.
TEST_F(TeacherLockTest, MinutesOfTheLiveViewAreWholeMinutes)
{
    // The user's IdleMinutes=0 is outside 1 to 60, but the school locks 10, so it is never taken
    // and gives no warning.
    Write(files.User, "[live]\nLongQuestionMinutes=3\nIdleMinutes=0\n");
    Write(files.System, "[live]\nIdleMinutes[$i]=10\n");
    std::ostringstream warnings;
    TeacherConfig read = ReadTeacherConfig(files, warnings);
    EXPECT_EQ(read.LongQuestionMinutes.Value, 3);
    EXPECT_EQ(read.IdleMinutes.Value, 10);
    EXPECT_TRUE(read.IdleMinutes.Locked);
    EXPECT_EQ(warnings.str(), "");
    Write(files.System, "");
    // The same stream is reused; it is still empty from the first read, so the find below sees
    // only this read's warning.
    read = ReadTeacherConfig(files, warnings);
    // With the lock gone, the user's 0 is rejected and IdleMinutes falls to the default 5.
    EXPECT_EQ(read.IdleMinutes.Value, 5);
    EXPECT_NE(warnings.str().find("IdleMinutes = \"0\" is not a number of minutes"), std::string::npos) << warnings.str();
}

// What 保存 writes: only what the teacher changed, and nothing locked, so
// the school's later changes to the rest still reach the machine.
struct SaveCase {
    const char* name;
    std::optional<std::string> user;
    std::string system;
    TeacherChoice chosen;
    std::string userAfter;      // the user's file's keys after, "key=value;"
    std::string schoolLater;    // the school's file afterwards
    bool showRightAnswer, review;
    std::string passcode;
};

std::string KeysOf(const std::string& file)
{
    if (!std::filesystem::exists(file)) return "<none>";
    QSettings settings(QString::fromStdString(file), QSettings::IniFormat);
    std::string keys;
    for (const QString& key : settings.allKeys())
        keys += key.toStdString() + "=" + settings.value(key).toString().toStdString() + ";";
    return keys;
}

using TeacherSaveTest = SettingsFilesFixture;

TEST_F(TeacherSaveTest, WritesOnlyWhatTheTeacherChanged)
{
    // OneKeyChanged: ShowRightAnswer matches the school, so only Review=false is written, and the
    // school's later false comes through. BackToTheSchoolsValue: the user's key is removed,
    // leaving an empty file. A locked key is not written. Removing the school's passcode writes an
    // empty PasscodeHash, so the school's later passcode is not shown.
    const SaveCase cases[] = {
        {"NothingChanged", std::nullopt, "[drill]\nReview=false\n", {{false, false}, std::nullopt}, "<none>",
         "[drill]\nReview=true\n", false, true, ""},
        {"OneKeyChanged", std::nullopt, "[drill]\nShowRightAnswer=true\n", {{true, false}, std::nullopt},
         "drill/Review=false;", "[drill]\nShowRightAnswer=false\n", false, false, ""},
        {"OtherUserKeysStay", "[drill]\nShowRightAnswer=true\n[other]\nx=1\n", "", {{true, false}, std::nullopt},
         "drill/Review=false;drill/ShowRightAnswer=true;other/x=1;", "[drill]\nReview=true\n", true, false, ""},
        {"BackToTheSchoolsValue", "[drill]\nReview=true\n", "[drill]\nReview=false\n", {{false, false}, std::nullopt},
         "", "[drill]\nReview=true\n", false, true, ""},
        {"LockedIsNeverWritten", std::nullopt, "[drill]\nShowRightAnswer[$i]=false\n", {{true, true}, std::nullopt},
         "<none>", "[drill]\nShowRightAnswer[$i]=false\n", false, true, ""},
        {"NewPasscode", std::nullopt, "", {{false, true}, std::string("$argon2id$v=19$m=1,t=2,p=1$a$b")},
         "teacher/PasscodeHash=$argon2id$v=19$m=1,t=2,p=1$a$b;", "", false, true, "$argon2id$v=19$m=1,t=2,p=1$a$b"},
        {"RemovedOwnPasscode", "[teacher]\nPasscodeHash=\"$argon2id$a\"\n", "", {{false, true}, std::string()}, "", "",
         false, true, ""},
        {"RemovedSchoolsPasscode", std::nullopt, "[teacher]\nPasscodeHash=\"$argon2id$a\"\n",
         {{false, true}, std::string()}, "teacher/PasscodeHash=;", "[teacher]\nPasscodeHash=\"$argon2id$b\"\n", false,
         true, ""},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Some cases start with no user file, and Write only creates one, so any file left by the
        // previous case is removed first.
        std::filesystem::remove(files.User);
        if (c.user) Write(files.User, *c.user);
        Write(files.System, c.system);
        std::ostringstream warnings;
        const TeacherConfig shown = ReadTeacherConfig(files, warnings);
        // Saves against the config just read, which is what lets it write only the keys that
        // differ.
        ASSERT_TRUE(SaveTeacherChoice(files, shown, c.chosen));
        EXPECT_EQ(KeysOf(files.User), c.userAfter);

        // The school changes its file after the save, to show which keys still follow it.
        Write(files.System, c.schoolLater);
        const TeacherConfig later = ReadTeacherConfig(files, warnings);
        EXPECT_EQ(later.ShowRightAnswer.Value, c.showRightAnswer);
        EXPECT_EQ(later.Review.Value, c.review);
        EXPECT_EQ(later.PasscodeHash.Value, c.passcode);
    }
}

TEST(TeacherSettingsFiles, SavedSettingsReadBack)
{
    TempDir dir;
    // An empty system path means only the user's file is read; its folders do not exist yet.
    const TeacherSettingsFiles files{(dir.path() / "new" / "mirute" / "mirute.conf").string(), ""};
    std::ostringstream warnings;
    const TeacherConfig shown;
    ASSERT_TRUE(SaveTeacherChoice(files, shown, {{true, false}, std::nullopt}));
    const TeacherSettings read = ReadTeacherSettings(files, warnings);
    EXPECT_TRUE(read.ShowRightAnswer);
    EXPECT_FALSE(read.Review);
    // An empty TeacherSettingsFiles gives no user path, so the save fails.
    EXPECT_FALSE(SaveTeacherChoice({}, shown, {{true, false}, std::nullopt}));   // nowhere to save
}

}  // namespace
// The folders まとめ reads, kept in the teacher's file: one or several,
// with Japanese names and commas, read back as they were saved; the
// school's list where the teacher has none; none at all means the drill's.
TEST_F(SettingsFilesFixture, SummaryFoldersReadBackAsSaved)
{
    // With neither file present, the list is empty.
    EXPECT_TRUE(ReadSummaryFolders(files).empty());
    Write(files.System, "[summary]\nFolders=/srv/学年/5年1組/\n");
    EXPECT_EQ(ReadSummaryFolders(files), std::vector<std::string>{"/srv/学年/5年1組/"});
    // The lists cover a Japanese path, a folder name holding a comma, an empty entry and relative
    // folders.
    for (const std::vector<std::string>& folders :
         {std::vector<std::string>{"/home/先生/学習記録/"}, std::vector<std::string>{"/mnt/教室,2/", "/mnt/共有/", ""},
          std::vector<std::string>{"a/", "b/"}}) {
        ASSERT_TRUE(SaveSummaryFolders(files, folders));
        std::vector<std::string> expected = folders;
        // An empty entry reads back as "./".
        std::replace(expected.begin(), expected.end(), std::string(), std::string("./"));   // the current folder
        EXPECT_EQ(ReadSummaryFolders(files), expected);
    }
    // The other settings are left as they were; an empty list takes the
    // teacher's key out, and the school's list shows again.
    Write(files.User, "[drill]\nReview=false\n");
    // Saving folders rewrites the user's file but keeps its Review=false.
    ASSERT_TRUE(SaveSummaryFolders(files, {"x/"}));
    EXPECT_FALSE(ReadTeacherConfig(files, std::cerr).Review.Value);
    // An empty list removes the teacher's key, so the school's list is read again.
    ASSERT_TRUE(SaveSummaryFolders(files, {}));
    EXPECT_EQ(ReadSummaryFolders(files), std::vector<std::string>{"/srv/学年/5年1組/"});
    EXPECT_FALSE(ReadTeacherConfig(files, std::cerr).Review.Value);
}

}  // namespace mirute::test
