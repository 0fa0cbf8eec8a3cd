// The teacher's window as the teacher meets it: the passcode first where
// one is set, at the first start the choice of one, then the record
// folders, まとめ and 設定.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <gtest/gtest.h>

#include "app/TeacherStart.h"
#include "tests/support/FakeServices.h"
#include "tests/support/RecordTestSupport.h"
#include "tests/support/TeacherChoice.h"
#include "ui/teacher/FirstStartDialog.h"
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

    // Byte for byte: a text stream on Windows would write each "\r\n" as
    // "\r\r\n", and RECDRV.DAT would get an empty line between its two.
    static void Write(const std::filesystem::path& file, const std::string& text)
    {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // The teacher has chosen already, as on every start after the first.
    TeacherWindowTest() { ChooseNoPasscode(config); }

    std::unique_ptr<TeacherWindow> Start()
    {
        return StartTeacher(TempDir::Utf8(dir.path()), "A:\\", config, messages);
    }

    // What the teacher met before the window: the dialog that showed first,
    // if any, and whether any of the teacher's window existed while it did.
    struct Met {
        std::string dialog;   // "first start", "passcode", another's object name, or empty: none
        bool windowMeanwhile = false;
    };
    // Starts the window; `meet` handles the first dialog, and must close it.
    std::unique_ptr<TeacherWindow> StartMeeting(Met& met, const std::function<void(QDialog*)>& meet)
    {
        QTimer first;   // gone with this call: never fires into a later start
        first.setSingleShot(true);
        QObject::connect(&first, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            met.windowMeanwhile = AnyTeacherWindow();
            if (dialog == nullptr) return;
            met.dialog = dynamic_cast<FirstStartDialog*>(dialog) != nullptr ? "first start"
                         : dynamic_cast<PasscodeDialog*>(dialog) != nullptr ? "passcode"
                                                                             : dialog->objectName().toStdString();
            meet(dialog);
        });
        first.start(0);
        return Start();
    }
    // At the first start: no choice kept anywhere.
    void ForgetTheChoice() { std::filesystem::remove(userFile); }
    static std::string Text(const std::filesystem::path& file)
    {
        std::ifstream in(file);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    TeacherConfig Config() const
    {
        std::ostringstream warnings;
        return ReadTeacherConfig(TeacherSettingsFilesOf(config), warnings);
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
    const std::string before = Text(userFile);
    Click(dialog->SaveButton());
    ASSERT_EQ(window->Settings(), dialog);   // still open, and says why
    EXPECT_TRUE(dialog->Problem()->isVisible());
    EXPECT_EQ(Text(userFile), before);

    dialog->PasscodeAgain()->setText("もみじ");
    Click(dialog->SaveButton());
    QApplication::processEvents();
    EXPECT_EQ(window->Settings(), nullptr);
    QSettings saved(QString::fromStdString(userFile.string()), QSettings::IniFormat);
    // A passcode takes back the choice to go on without one.
    EXPECT_EQ(saved.allKeys(), (QStringList{"drill/Review", "teacher/PasscodeHash"}));
    EXPECT_EQ(saved.value("drill/Review").toString(), "false");
    const std::string hash = saved.value("teacher/PasscodeHash").toString().toStdString();
    EXPECT_TRUE(PasscodeMatches(hash, "もみじ"));
    EXPECT_FALSE(PasscodeMatches(hash, "もみぢ"));
    std::ifstream in(userFile);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("もみじ"), std::string::npos);
    EXPECT_TRUE(messages.shown.empty());

    // Removed again: the user's file keeps no passcode at all, and the
    // removal is the choice to go on without one, not a first start.
    Click(window->SettingsButton());
    ASSERT_NE(window->Settings(), nullptr);
    EXPECT_FALSE(window->Settings()->WithoutPasscodeBox()->isVisibleTo(window->Settings()));
    window->Settings()->RemovePasscodeBox()->setChecked(true);
    Click(window->Settings()->SaveButton());
    EXPECT_EQ(Config().PasscodeHash.Value, "");
    EXPECT_TRUE(Config().WithoutPasscode.Value);
}

// The first start where no passcode is set: nothing of the window exists
// before the teacher sets one, typed twice alike; only its hash is kept,
// and the next start asks for it.
TEST_F(TeacherWindowTest, TheFirstStartSetsAPasscodeBeforeAnything)
{
    ForgetTheChoice();
    std::vector<std::string> problems;
    bool saidNothingYet = false;
    Met met;
    const auto window = StartMeeting(met, [&](QDialog* dialog) {
        auto* first = dynamic_cast<FirstStartDialog*>(dialog);
        if (first == nullptr) return dialog->reject();
        saidNothingYet = !first->Problem()->isVisible() && first->WithoutButton()->isVisible();
        if (const char* shot = std::getenv("MIRUTE_FIRST_START_SHOT")) first->grab().save(QString::fromUtf8(shot));
        Click(first->SetButton());   // nothing typed
        problems.push_back(first->Problem()->text().toStdString());
        first->Passcode()->setText("かえで7");
        first->PasscodeAgain()->setText("かえで1");
        Click(first->SetButton());
        problems.push_back(first->Problem()->text().toStdString());
        problems.push_back(std::filesystem::exists(userFile) ? "saved" : "nothing saved");
        EXPECT_EQ(first->PasscodeAgain()->text(), "");
        first->PasscodeAgain()->setText("かえで7");
        Click(first->SetButton());
    });
    ASSERT_EQ(met.dialog, "first start");
    EXPECT_FALSE(met.windowMeanwhile);
    EXPECT_TRUE(saidNothingYet);
    EXPECT_EQ(problems, (std::vector<std::string>{"パスコードを入れてください。",
                                                  "二つのパスコードが同じではありません。もう一度入れてください。",
                                                  "nothing saved"}));
    ASSERT_NE(window, nullptr);
    QSettings saved(QString::fromStdString(userFile.string()), QSettings::IniFormat);
    EXPECT_EQ(saved.allKeys(), QStringList{"teacher/PasscodeHash"});
    EXPECT_TRUE(PasscodeMatches(saved.value("teacher/PasscodeHash").toString().toStdString(), "かえで7"));
    EXPECT_EQ(Text(userFile).find("かえで"), std::string::npos);

    Met next;
    EXPECT_EQ(StartMeeting(next, [](QDialog* dialog) { dialog->reject(); }), nullptr);
    EXPECT_EQ(next.dialog, "passcode");
}

// The first start's other way: going on without a passcode is kept, asked
// no more, and shown in 設定, where taking it back brings the question
// again at the next start.
TEST_F(TeacherWindowTest, TheFirstStartMayGoOnWithoutAPasscode)
{
    ForgetTheChoice();
    Met met;
    auto window = StartMeeting(met, [](QDialog* dialog) {
        if (auto* first = dynamic_cast<FirstStartDialog*>(dialog)) Click(first->WithoutButton());
        else dialog->reject();
    });
    ASSERT_EQ(met.dialog, "first start");
    EXPECT_FALSE(met.windowMeanwhile);
    ASSERT_NE(window, nullptr);
    QSettings saved(QString::fromStdString(userFile.string()), QSettings::IniFormat);
    EXPECT_EQ(saved.allKeys(), QStringList{"teacher/WithoutPasscode"});
    EXPECT_EQ(saved.value("teacher/WithoutPasscode").toString(), "true");
    window.reset();

    Met again;
    window = StartMeeting(again, [](QDialog* dialog) { dialog->reject(); });
    EXPECT_EQ(again.dialog, "");
    ASSERT_NE(window, nullptr);

    window->show();
    Click(window->SettingsButton());
    SettingsDialog* settings = window->Settings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->findChild<QLabel*>("PasscodeStatus")->text().toStdString(), "パスコードなしで使っています。");
    ASSERT_TRUE(settings->WithoutPasscodeBox()->isVisibleTo(settings));
    EXPECT_TRUE(settings->WithoutPasscodeBox()->isChecked());
    if (const char* shot = std::getenv("MIRUTE_SETTINGS_SHOT")) {
        QTest::qWait(100);
        window->screen()->grabWindow(0).save(QString::fromUtf8(shot));
    }
    // Typing a passcode takes the box off; putting it on again empties it.
    QTest::keyClicks(settings->NewPasscode(), "k");
    EXPECT_FALSE(settings->WithoutPasscodeBox()->isChecked());
    Click(settings->WithoutPasscodeBox());
    EXPECT_EQ(settings->NewPasscode()->text(), "");
    ASSERT_TRUE(settings->WithoutPasscodeBox()->isChecked());
    Click(settings->WithoutPasscodeBox());   // off, and nothing typed
    Click(settings->SaveButton());
    EXPECT_FALSE(Config().WithoutPasscode.Value);
    window.reset();

    Met asked;
    EXPECT_EQ(StartMeeting(asked, [](QDialog* dialog) { dialog->reject(); }), nullptr);
    EXPECT_EQ(asked.dialog, "first start");
}

// A teacher who gives up at the first start gets nothing, and nothing is
// kept: the next start asks again.
TEST_F(TeacherWindowTest, ATeacherWhoCancelsTheFirstStartGetsNothing)
{
    ForgetTheChoice();
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        Met met;
        const auto window = StartMeeting(met, [](QDialog* dialog) {
            if (auto* first = dynamic_cast<FirstStartDialog*>(dialog)) {
                first->Passcode()->setText("いちょう");
                first->PasscodeAgain()->setText("いちょう");
                Click(first->CancelButton());
            } else {
                dialog->reject();
            }
        });
        EXPECT_EQ(met.dialog, "first start");
        EXPECT_EQ(window, nullptr);
        EXPECT_FALSE(met.windowMeanwhile);
        EXPECT_FALSE(AnyTeacherWindow());
        EXPECT_FALSE(std::filesystem::exists(userFile));
    }
}

// Who meets the first start's question: only where neither the user's
// settings nor the school's hold a passcode or the choice; a school that
// locks the passcode, even to none, has chosen; a school that locks the
// choice off leaves only the passcode to set.
TEST_F(TeacherWindowTest, TheFirstStartAsksOnlyWhereNothingIsChosen)
{
    const struct Case {
        const char* user;     // nullptr: no user's file
        const char* school;
        bool asked, withoutOffered;
    } cases[] = {
        {nullptr, "", true, true},
        {"[teacher]\nPasscodeHash=\n", "", true, true},   // an empty passcode is none
        {"[teacher]\nWithoutPasscode=false\n", "", true, true},
        {nullptr, "[teacher]\nWithoutPasscode=true\n", false, false},
        {nullptr, "[teacher]\nPasscodeHash[$i]=\n", false, false},
        {nullptr, "[teacher]\nWithoutPasscode[$i]=false\n", true, false},
        {"[teacher]\nWithoutPasscode=true\n", "[teacher]\nWithoutPasscode[$i]=false\n", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.user ? c.user : "-") + " / " + c.school);
        ForgetTheChoice();
        if (c.user != nullptr) Write(userFile, c.user);
        Write(schoolFile, c.school);
        Met met;
        bool withoutOffered = false;
        const auto window = StartMeeting(met, [&](QDialog* dialog) {
            if (auto* first = dynamic_cast<FirstStartDialog*>(dialog)) withoutOffered = first->WithoutButton()->isVisible();
            dialog->reject();
        });
        EXPECT_EQ(met.dialog, c.asked ? "first start" : "");
        EXPECT_EQ(window == nullptr, c.asked);
        EXPECT_EQ(withoutOffered, c.withoutOffered);
    }
}

}  // namespace
}  // namespace mirute::test
