#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "tests/support/OffscreenScreens.h"
#include "ui/viewer/RecordViewer.h"

namespace mirute {
namespace {

namespace fs = std::filesystem;

// CP932 bytes of three record lines: ミルテ 'あいう' / レベル01,'スタート','10:46:21' /
// '3.6 ÷ 3 = ','1.2',○,14,14'
const std::string HeaderCp932 = "\x83\x7e\x83\x8b\x83\x65 '\x82\xa0\x82\xa2\x82\xa4'";
const std::string StartCp932 = "\x83\x8c\x83\x78\x83\x8b" "01,'\x83\x58\x83\x5e\x81\x5b\x83\x67','10:46:21'";
const std::string AnswerCp932 = "'3.6 \x81\x80 3 = ','1.2',\x81\x9b,14,14'";
const char* const Header = "ミルテ 'あいう'";
const char* const Start = "レベル01,'スタート','10:46:21'";
const char* const Answer = "'3.6 ÷ 3 = ','1.2',○,14,14'";

std::string Utf8(const fs::path& p)
{
    const std::u8string s = p.u8string();
    return std::string(s.begin(), s.end());
}

fs::path PathOf(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

class TempFolder {
public:
    TempFolder()
    {
        static std::atomic<int> counter{0};
        path_ = fs::temp_directory_path() /
                ("mirute-viewer-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder()
    {
        std::error_code ignored;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(path_, ignored);
    }
    std::string Prefix() const { return Utf8(path_) + "/"; }
    const fs::path& path() const { return path_; }

    void Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream out(path_ / PathOf(name), std::ios::binary);
        out << bytes;
    }

private:
    fs::path path_;
};

// One application for the whole program, torn down after the last test
// (not at exit, when Qt can no longer clean up), so it frees its font data.
class QtApplication : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "viewer_tests";
        static char* argv[] = {name, nullptr};
        // One screen of the design's size: the viewer shows at scale 1.
        screens_ = mirute::test::UseOffscreenScreens({{"design", 0, 0, 1024, 740, 1.0}}, false);
        app_ = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QTemporaryFile> screens_;
    std::unique_ptr<QApplication> app_;
};
[[maybe_unused]] ::testing::Environment* const qtApplication =
    ::testing::AddGlobalTestEnvironment(new QtApplication);

class ViewerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mainWindow.setWindowTitle("main");
        mainWindow.resize(300, 200);
        mainButton = new QPushButton("main", &mainWindow);
        mainButton->setGeometry(10, 10, 100, 40);
        QObject::connect(mainButton, &QPushButton::clicked, [this] { ++mainClicks; });
        mainWindow.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
        state.RecordDrive = folder.Prefix();
    }

    std::vector<std::string> ListedNames() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < form2.FileList()->count(); ++i) names.push_back(form2.FileList()->item(i)->text().toStdString());
        return names;
    }

    // Clicks the listed name as a pupil would.
    void ClickName(const std::string& name)
    {
        const auto items = form2.FileList()->findItems(QString::fromStdString(name), Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name;
        QTest::mouseClick(form2.FileList()->viewport(), Qt::LeftButton, {},
                          form2.FileList()->visualItemRect(items.front()).center());
    }

    // QTest's widget clicks skip modal blocking; a click on the window goes
    // the way a real one does.
    static void ClickThroughTheWindowSystem(QWidget* widget)
    {
        QWidget* window = widget->window();
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, widget->rect().center()));
        QApplication::processEvents();
    }

    std::string ShownText() const { return form2.RecordText()->toPlainText().toStdString(); }

    TempFolder folder;
    ProgramState state{3};
    QWidget mainWindow;
    QPushButton* mainButton = nullptr;
    int mainClicks = 0;
    RecordViewer form2{state, &mainWindow};
};

TEST_F(ViewerTest, IsItsOwnWindowWithTheDesignedControls)
{
    EXPECT_TRUE(form2.isWindow());
    EXPECT_EQ(form2.windowTitle().toStdString(), "記録を見る");
    EXPECT_EQ(form2.findChild<QListWidget*>("File1"), form2.FileList());
    EXPECT_EQ(form2.findChild<QPlainTextEdit*>("Text1"), form2.RecordText());
    EXPECT_EQ(form2.findChild<QPushButton*>("Command1"), form2.BackButton());
    EXPECT_EQ(form2.FileList()->geometry(), QRect(752, 76, 245, 374));
    EXPECT_EQ(form2.RecordText()->geometry(), QRect(4, 4, 709, 725));
    EXPECT_EQ(form2.BackButton()->geometry(), QRect(752, 4, 245, 65));
    EXPECT_EQ(form2.BackButton()->text().toStdString(), "もどる");

    ASSERT_TRUE(form2.Show());
    EXPECT_EQ(form2.frameGeometry(), QRect(0, 0, 1024, 740));
    EXPECT_EQ(ShownText(), "");   // the design text "Text1" never shows
    EXPECT_EQ(form2.focusWidget(), form2.FileList());   // the tab order starts at the list
}

TEST_F(ViewerTest, ListsOnlyRecordFilesSortedByNameWithoutRegardToCase)
{
    for (const char* name : {"c.Rec", "b.REC", "あいう_-224_1046.REC", "A.rec", "あいう.dat", "notes.txt", "rec",
                             "x.rec.bak"})
        folder.Write(name, "x\r\n");
    fs::create_directory(folder.path() / "folder.rec");

    ASSERT_TRUE(form2.Show());
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"A.rec", "b.REC", "c.Rec", "あいう_-224_1046.REC"}));
}

TEST_F(ViewerTest, ClickedFileShowsEveryLineFollowedByALineBreak)
{
    const std::string three = HeaderCp932 + "\r\n" + StartCp932 + "\r\n" + AnswerCp932 + "\r\n";
    const std::string expectedThree = std::string(Header) + "\n" + Start + "\n" + Answer + "\n";
    struct Case {
        const char* name;
        std::string bytes;
        std::string shown;
    } cases[] = {
        {"three.REC", three, expectedThree},
        {"nofinalend.REC", HeaderCp932 + "\r\n" + StartCp932 + "\r\n" + AnswerCp932, expectedThree},
        {"lonecr.REC", HeaderCp932 + "\r" + StartCp932 + "\r" + AnswerCp932 + "\r", expectedThree},
        {"lonelf.REC", HeaderCp932 + "\n" + StartCp932 + "\r\n" + AnswerCp932 + "\n", expectedThree},
        {"blank.REC", "a\r\n\r\nb\r\n\r\n", "a\n\nb\n\n"},
        {"crlfcr.REC", "a\r\r\nb", "a\n\nb\n"},
        {"oneend.REC", "\r\n", "\n"},
        {"empty.REC", "", ""},
        {"notcp932.REC", "ok\r\n\x82\r\n\x83\x7e\xff\r\n", "ok\n\uFFFD\nミ\uFFFD\n"},   // bad bytes replaced
    };
    for (const Case& c : cases) folder.Write(c.name, c.bytes);
    ASSERT_TRUE(form2.Show());

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A file shown before must not linger when the next shows nothing.
        ClickName("three.REC");
        ClickName(c.name);
        EXPECT_EQ(ShownText(), c.shown);
        QString crlf = QString::fromStdString(c.shown);
        crlf.replace("\n", "\r\n");
        EXPECT_EQ(form2.FileText(), crlf.toStdString());
    }
}

// A pupil who uses the keyboard reads a record as one who clicks: each key
// that moves in the list shows the file it comes to; Enter shows the file
// the list's frame is on; keys that move nowhere change nothing.
TEST_F(ViewerTest, TheKeyboardShowsTheFileItMovesTo)
{
    folder.Write("a.REC", "first\r\n");
    folder.Write("b.REC", "second\r\n");
    folder.Write("c.REC", "third\r\n");
    ASSERT_TRUE(form2.Show());
    ASSERT_EQ(form2.focusWidget(), form2.FileList());
    QListWidget* list = form2.FileList();

    struct Step {
        Qt::Key key;
        const char* shown;
    } steps[] = {
        {Qt::Key_Down, "first\n"},   // the first key comes to the first file
        {Qt::Key_Down, "second\n"}, {Qt::Key_Down, "third\n"},
        {Qt::Key_Down, "third\n"},   // past the end: stays
        {Qt::Key_Up, "second\n"},    {Qt::Key_Home, "first\n"},
        {Qt::Key_End, "third\n"},    {Qt::Key_PageUp, "first\n"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string("key ") + std::to_string(step.key) + " to " + step.shown);
        QTest::keyClick(list, step.key);
        EXPECT_EQ(ShownText(), step.shown);
    }

    // The frame moved without choosing (as Ctrl and the arrows do on some
    // systems): Enter shows that file, Return as well.
    list->setCurrentRow(1, QItemSelectionModel::NoUpdate);
    ASSERT_EQ(ShownText(), "first\n");
    QTest::keyClick(list, Qt::Key_Enter);
    EXPECT_EQ(ShownText(), "second\n");
    EXPECT_TRUE(list->item(1)->isSelected());
    folder.Write("c.REC", "third\r\nfourth\r\n");
    list->setCurrentRow(2, QItemSelectionModel::NoUpdate);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(ShownText(), "third\nfourth\n");

    // The next opening shows nothing until a file is chosen again; the first
    // key again comes to the first file.
    QTest::mouseClick(form2.BackButton(), Qt::LeftButton);
    ASSERT_TRUE(form2.Show());
    EXPECT_EQ(ShownText(), "");
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(ShownText(), "first\n");
}

TEST_F(ViewerTest, FileGoneBeforeItsClickShowsAnEmptyText)
{
    folder.Write("a.REC", "first\r\n");
    folder.Write("gone.REC", "second\r\n");
    ASSERT_TRUE(form2.Show());
    ClickName("a.REC");
    ASSERT_EQ(ShownText(), "first\n");

    fs::remove(folder.path() / "gone.REC");
    ClickName("gone.REC");
    EXPECT_EQ(ShownText(), "");
    EXPECT_EQ(form2.FileText(), "");
}

TEST_F(ViewerTest, ClickOutsideTheNamesChangesNothing)
{
    folder.Write("a.REC", "first\r\n");
    ASSERT_TRUE(form2.Show());
    ClickName("a.REC");
    QTest::mouseClick(form2.FileList()->viewport(), Qt::LeftButton, {}, QPoint(20, 360));
    EXPECT_EQ(ShownText(), "first\n");
    form2.ShowFile("");
    EXPECT_EQ(ShownText(), "first\n");
}

TEST_F(ViewerTest, BackHidesAndTheNextOpeningRefreshesListAndEmptiesText)
{
    folder.Write("a.REC", "first\r\n");
    ASSERT_TRUE(form2.Show());
    ClickName("a.REC");
    ASSERT_EQ(ShownText(), "first\n");

    QTest::mouseClick(form2.BackButton(), Qt::LeftButton);
    EXPECT_FALSE(form2.isVisible());
    EXPECT_EQ(ShownText(), "first\n");   // kept while hidden

    folder.Write("b.REC", "second\r\n");   // a sign-in in between
    ASSERT_TRUE(form2.Show());
    EXPECT_TRUE(form2.isVisible());
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"a.REC", "b.REC"}));
    EXPECT_EQ(ShownText(), "");
    ClickName("b.REC");
    EXPECT_EQ(ShownText(), "second\n");
}

TEST_F(ViewerTest, FolderThatCannotBeListedShowsNothingAndChangesNothing)
{
    folder.Write("a.REC", "first\r\n");
    folder.Write("plain.txt", "");
    fs::create_directory(folder.path() / "locked");
    fs::permissions(folder.path() / "locked", fs::perms::none);

    ASSERT_TRUE(form2.Show());
    ClickName("a.REC");
    QTest::mouseClick(form2.BackButton(), Qt::LeftButton);

    std::vector<std::string> bad = {folder.Prefix() + "missing/", folder.Prefix() + "plain.txt/", "A:\\"};
#ifdef _WIN32
    // Not on Windows: permission bits only make a file read-only there, and
    // a folder that cannot be listed would need an ACL, which Wine does not
    // enforce.
    const bool lockedCannotBeListed = false;
#else
    const bool lockedCannotBeListed = ::geteuid() != 0;   // root reads any folder
#endif
    if (lockedCannotBeListed) bad.push_back(folder.Prefix() + "locked/");
    for (const std::string& drive : bad) {
        SCOPED_TRACE(drive);
        state.RecordDrive = drive;
        EXPECT_FALSE(form2.Open());   // returns at once rather than waiting
        EXPECT_FALSE(form2.isVisible());
        EXPECT_EQ(ListedNames(), (std::vector<std::string>{"a.REC"}));
        EXPECT_EQ(ShownText(), "first\n");
    }
}

TEST_F(ViewerTest, EmptyRecordDriveIsTheCurrentFolder)
{
    folder.Write("here.REC", "here\r\n");
    const fs::path before = fs::current_path();
    fs::current_path(folder.path());
    state.RecordDrive = "";
    const bool shown = form2.Show();
    if (shown) ClickName("here.REC");
    fs::current_path(before);

    ASSERT_TRUE(shown);
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"here.REC"}));
    EXPECT_EQ(ShownText(), "here\n");
}

TEST_F(ViewerTest, OpenIsModalOverTheMainWindowUntilBack)
{
    folder.Write("a.REC", HeaderCp932 + "\r\n");
    struct Seen {
        bool ran = false, visible = false, modal = false, activeModal = false;
        int mainClicksWhileOpen = -1;
        std::string shown;
    } seen;
    bool timedOut = false;

    QTimer::singleShot(0, [&] {
        seen.ran = true;
        seen.visible = form2.isVisible();
        seen.modal = form2.isModal() && form2.windowModality() == Qt::ApplicationModal;
        seen.activeModal = QApplication::activeModalWidget() == &form2;
        ClickThroughTheWindowSystem(mainButton);
        seen.mainClicksWhileOpen = mainClicks;
        ClickName("a.REC");
        seen.shown = ShownText();
        QTest::mouseClick(form2.BackButton(), Qt::LeftButton);
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        timedOut = true;
        form2.hide();
    });
    watchdog.start(10000);

    EXPECT_TRUE(form2.Open());
    watchdog.stop();

    ASSERT_FALSE(timedOut) << "Open did not return after もどる";
    ASSERT_TRUE(seen.ran);
    EXPECT_TRUE(seen.visible);
    EXPECT_TRUE(seen.modal);
    EXPECT_TRUE(seen.activeModal);
    EXPECT_EQ(seen.mainClicksWhileOpen, 0);
    EXPECT_EQ(seen.shown, std::string(Header) + "\n");
    EXPECT_FALSE(form2.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // The same click reaches the main window once the viewer is gone.
    ClickThroughTheWindowSystem(mainButton);
    EXPECT_EQ(mainClicks, 1);
}

}  // namespace
}  // namespace mirute
