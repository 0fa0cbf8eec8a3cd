// The teacher's settings as read from the user's and the system's files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "tests/support/RecordTestSupport.h"
#include "ui/TeacherSettingsFile.h"

namespace mirute::test {
namespace {

struct SettingsCase {
    const char* name;
    std::optional<std::string> user, system;   // the files' texts; nullopt: no file
    bool showRightAnswer, review;
    int warnings;
};

class TeacherSettingsFileTest : public ::testing::TestWithParam<SettingsCase> {
protected:
    TempDir dir;
    // Both paths sit under a fresh temporary folder, in parent folders that do not exist yet, so a
    // case with no text for a file leaves that file absent.
    TeacherSettingsFiles files{(dir.path() / "user" / "mirute" / "mirute.conf").string(),
                               (dir.path() / "etc" / "mirute" / "mirute.conf").string()};

    static void Write(const std::string& file, const std::string& text)
    {
        // std::ofstream creates no folders, so without this the file would not be written and the
        // case would be read as if it had no file.
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        std::ofstream(file) << text;
    }
};

TEST_P(TeacherSettingsFileTest, EachKeyFromTheUserElseTheSystemElseItsDefault)
{
    const SettingsCase& c = GetParam();
    // A nullopt text writes nothing, which is how a case makes that file missing.
    if (c.user) Write(files.User, *c.user);
    if (c.system) Write(files.System, *c.system);
    std::ostringstream warnings;
    const TeacherSettings read = ReadTeacherSettings(files, warnings);
    EXPECT_EQ(read.ShowRightAnswer, c.showRightAnswer);
    EXPECT_EQ(read.Review, c.review);
    const std::string said = warnings.str();
    // Each warning must end in one line break; for example, BadValuesGiveDefaults has two bad
    // values, so it expects two lines.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), c.warnings) << said;
}

// The cases give the defaults, ShowRightAnswer false and Review true, when no file holds a usable
// value. A key is taken from the user's file first and the system's file second. For example,
// UserOverSystem takes ShowRightAnswer false from the user and Review false from the system. Keys
// outside [drill] do not count. NotAnIniFile passes its length so the string keeps the bytes after
// its NUL.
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

TEST(TeacherSettingsFiles, FollowTheConfigurationFolders)
{
    EXPECT_EQ(TeacherSettingsFilesOf({"/x/conf", "/home/a", "/etc/xdg"}).User, "/x/conf/mirute/mirute.conf");
    // A relative first folder is passed over, so the user file falls back to .config under the
    // second folder.
    EXPECT_EQ(TeacherSettingsFilesOf({"relative", "/home/a", "/etc/xdg"}).User, "/home/a/.config/mirute/mirute.conf");
    EXPECT_EQ(TeacherSettingsFilesOf({"", "/home/a", "/etc/xdg"}).System, "/etc/xdg/mirute/mirute.conf");
    // With every folder empty, there is no user path at all.
    EXPECT_EQ(TeacherSettingsFilesOf({}).User, "");
}

TEST(TeacherSettingsFiles, SavedSettingsReadBack)
{
    TempDir dir;
    // The system path is empty and the user file's folders do not exist yet, so reading the
    // settings back shows that the save made them.
    const TeacherSettingsFiles files{(dir.path() / "new" / "mirute" / "mirute.conf").string(), ""};
    std::ostringstream warnings;
    ASSERT_TRUE(SaveTeacherSettings(files, {true, false}));
    const TeacherSettings read = ReadTeacherSettings(files, warnings);
    EXPECT_TRUE(read.ShowRightAnswer);
    EXPECT_FALSE(read.Review);
    // With an empty user path the save reports failure instead of writing anywhere.
    EXPECT_FALSE(SaveTeacherSettings({}, {true, false}));   // nowhere to save
}

}  // namespace
}  // namespace mirute::test
