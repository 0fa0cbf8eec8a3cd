// The teacher's window as the teacher meets it: the passcode first where
// one is set, then the record folders, まとめ and 設定.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "app/TeacherStart.h"
#include "tests/support/FakeServices.h"
#include "tests/support/RecordTestSupport.h"
#include "ui/teacher/PasscodeDialog.h"
#include "ui/platform/Passcode.h"
#include "ui/teacher/SettingsDialog.h"

namespace mirute::test {
namespace {

class TeacherWindowTest : public ::testing::Test {
protected:
    TempDir dir;
    FakeMessageBoxes messages;
    ConfigFolders config{TempDir::Utf8(dir.path() / "config"), "", TempDir::Utf8(dir.path() / "etc")};
    std::filesystem::path userFile = dir.path() / "config" / "mirute" / "mirute.conf";
    std::filesystem::path schoolFile = dir.path() / "etc" / "mirute" / "mirute.conf";

    static void Write(const std::filesystem::path& file, const std::string& text)
    {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    std::unique_ptr<TeacherWindow> Start()
    {
        return StartTeacher(TempDir::Utf8(dir.path()), "A:\\", config, messages);
    }
    static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    static bool AnyTeacherWindow()
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (dynamic_cast<TeacherWindow*>(window) != nullptr) return true;
        return false;
    }
};

TEST_F(TeacherWindowTest, WithoutAPasscodeShowsTheFoldersTheDrillUses)
{
    Write(dir.path() / "RECDRV.DAT", "/srv/kiroku/\r\n/mnt/share/\r\n");
    const auto window = Start();
    ASSERT_NE(window, nullptr);
    const std::string shown = window->FoldersText()->text().toStdString();
    EXPECT_NE(shown.find("/srv/kiroku/"), std::string::npos) << shown;
    EXPECT_NE(shown.find("/mnt/share/"), std::string::npos) << shown;
    EXPECT_NE(shown.find(TempDir::Utf8(dir.path() / "RECDRV.DAT")), std::string::npos) << shown;
    EXPECT_EQ(window->windowTitle().toStdString(), "ミルテ 先生用");
}

// With a passcode set nothing of the teacher's window exists before the
// right passcode; a wrong one says so and asks again; やめる gives up.
TEST_F(TeacherWindowTest, APasscodeComesBeforeAnything)
{
    const auto hash = HashPasscode("すずめ1234");
    ASSERT_TRUE(hash);
    EXPECT_NE(*hash, "すずめ1234");
    Write(schoolFile, "[teacher]\nPasscodeHash=" + *hash + "\n");   // unquoted, as a school may write it

    std::string problem;
    bool windowBeforeRightPasscode = true;
    QTimer::singleShot(0, [&] {
        auto* ask = dynamic_cast<PasscodeDialog*>(QApplication::activeModalWidget());
        if (ask == nullptr) return;
        ask->Passcode()->setText("すずめ123");
        Click(ask->OkButton());
        problem = ask->Problem()->isVisible() ? ask->Problem()->text().toStdString() : "";
        windowBeforeRightPasscode = AnyTeacherWindow();
        EXPECT_EQ(ask->Passcode()->text(), "");   // asked afresh
        ask->Passcode()->setText("すずめ1234");
        Click(ask->OkButton());
    });
    const auto window = Start();
    EXPECT_NE(window, nullptr);
    EXPECT_EQ(problem, "パスコードがちがいます。もう一度入れてください。");
    EXPECT_FALSE(windowBeforeRightPasscode);

    QTimer::singleShot(0, [&] {
        if (auto* ask = dynamic_cast<PasscodeDialog*>(QApplication::activeModalWidget())) Click(ask->CancelButton());
    });
    EXPECT_EQ(Start(), nullptr);
}

// 設定: the school's locked setting greyed with "学校の設定"; two passcodes
// that differ are refused; 保存 writes only what changed, the passcode only
// as its hash.
TEST_F(TeacherWindowTest, SettingsShowTheSchoolsLockAndSaveOnlyChanges)
{
    Write(schoolFile, "[drill]\nShowRightAnswer[$i]=false\n");
    const auto window = Start();
    ASSERT_NE(window, nullptr);
    window->show();
    Click(window->SettingsButton());
    SettingsDialog* dialog = window->Settings();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->RightAnswerBox()->isEnabled());
    const auto* school = dialog->findChild<QLabel*>("ShowRightAnswerSchool");
    ASSERT_NE(school, nullptr);
    EXPECT_EQ(school->text().toStdString(), "学校の設定");
    EXPECT_EQ(dialog->findChild<QLabel*>("ReviewSchool"), nullptr);

    dialog->ReviewBox()->setChecked(false);
    dialog->NewPasscode()->setText("もみじ");
    dialog->PasscodeAgain()->setText("もみぢ");
    Click(dialog->SaveButton());
    ASSERT_EQ(window->Settings(), dialog);   // still open, and says why
    EXPECT_TRUE(dialog->Problem()->isVisible());
    EXPECT_FALSE(std::filesystem::exists(userFile));

    dialog->PasscodeAgain()->setText("もみじ");
    Click(dialog->SaveButton());
    QApplication::processEvents();
    EXPECT_EQ(window->Settings(), nullptr);
    QSettings saved(QString::fromStdString(userFile.string()), QSettings::IniFormat);
    EXPECT_EQ(saved.allKeys(), (QStringList{"drill/Review", "teacher/PasscodeHash"}));
    EXPECT_EQ(saved.value("drill/Review").toString(), "false");
    const std::string hash = saved.value("teacher/PasscodeHash").toString().toStdString();
    EXPECT_TRUE(PasscodeMatches(hash, "もみじ"));
    EXPECT_FALSE(PasscodeMatches(hash, "もみぢ"));
    std::ifstream in(userFile);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("もみじ"), std::string::npos);
    EXPECT_TRUE(messages.shown.empty());

    // Removed again: the user's file keeps no passcode at all.
    Click(window->SettingsButton());
    ASSERT_NE(window->Settings(), nullptr);
    window->Settings()->RemovePasscodeBox()->setChecked(true);
    Click(window->Settings()->SaveButton());
    std::ostringstream warnings;
    EXPECT_EQ(ReadTeacherConfig(TeacherSettingsFilesOf(config), warnings).PasscodeHash.Value, "");
}

}  // namespace
}  // namespace mirute::test
