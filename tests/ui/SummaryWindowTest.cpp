/*
 * Drives the summary window over a folder of three pupils' record files. The tests open it from
 * the record viewer as a modal window, sort its columns as numbers, show one pupil's levels and
 * wrong answers, save a CSV that must equal the summary tool's output, print to a PDF and keep the
 * contents when a load fails. Each test gets a fresh TempDir with the files written in, and a
 * parentless SummaryWindow. The file and printer dialogs are replaced through the window's
 * chooseCsvFile and choosePrinter hooks.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QWindow>
#include <QPrinter>
#include <QTest>
#include <sstream>
#include <string>
#include <vector>

#include "tests/summary/SummaryFixtures.h"
#include "app/summary/SummaryTool.h"
#include "tests/support/RecordTestSupport.h"
#include "ui/summary/SummaryWindow.h"
#include "ui/viewer/Form2.h"

namespace mirute {
namespace {

using test::ReadBytes;
using test::RecordBytes;
using test::TempDir;
using test::WriteBytes;

// Three pupils whose first-try rates, 100.0, 50.0 and 9.1, sort one way as
// numbers and another as texts.
class SummaryWindowTest : public ::testing::Test {
protected:
    // か answers twice at once (100.0), あ once at once and once after a miss (50.0), and さ once at
    // once and ten times after a miss (1 of 11, 9.1).
    SummaryWindowTest()
    {
        auto set = [](const char* pupil, int rightAtOnce, int laterRight) {
            std::vector<std::string> lines = {std::string("ミルテ '") + pupil + "'", "レベル01,'スタート','10:00:00'"};
            for (int i = 0; i < rightAtOnce; ++i) lines.push_back("'3.6 ÷ 3 = ','1.2',○,5,5'");
            for (int i = 0; i < laterRight; ++i) {
                // 24 for 9.6 ÷ 4 has the right digits with the decimal point misplaced; it is
                // followed by the right 2.4 on the same question.
                lines.push_back("'9.6 ÷ 4 = ','24',×,5,5'");
                lines.push_back("'9.6 ÷ 4 = ','2.4',○,9,9'");
            }
            std::string bytes;
            // Each line is encoded to code page 932 and ended with CR LF.
            for (const auto& line : lines) bytes += RecordBytes({line});
            return bytes;
        };
        WriteBytes(dir.path() / "か_-224_1000.REC", set("か", 2, 0));
        WriteBytes(dir.path() / "あ_-224_1000.REC", set("あ", 1, 1));
        WriteBytes(dir.path() / "さ_-224_1000.REC", set("さ", 1, 10));
    }

    // Reads top to bottom in the table's current order, so it shows the effect of a sort.
    std::vector<std::string> Column(int column) const
    {
        std::vector<std::string> texts;
        const QTableWidget* table = window.PupilsTable();
        for (int r = 0; r < table->rowCount(); ++r) texts.push_back(table->item(r, column)->text().toStdString());
        return texts;
    }

    TempDir dir;
    // No parent, so it is a top-level window of its own.
    SummaryWindow window{nullptr};
};

// A click through the window system, so a modal window blocks it as it
// would a real one.
void Click(QWidget* widget)
{
    QWidget* window = widget->window();
    // The point is the widget's centre in the top-level window's coordinates, because the event
    // goes to that window's handle.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, widget->rect().center()));
    // Lets the click's slots run before the caller checks their effect.
    QApplication::processEvents();
}

TEST_F(SummaryWindowTest, OpensFromTheViewerOverItsOwnControls)
{
    ProgramState state;
    state.RecordDrive = dir.Prefix();
    QWidget mainWindow;
    Form2 viewer(state, &mainWindow);
    ASSERT_TRUE(viewer.Show());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    // An optional screenshot, saved to the file the variable names.
    if (qEnvironmentVariableIsSet("MIRUTE_VIEWER_SHOT")) viewer.grab().save(qgetenv("MIRUTE_VIEWER_SHOT"));

    QPushButton* button = viewer.Command2();
    EXPECT_EQ(viewer.findChild<QPushButton*>("Command2"), button);
    EXPECT_EQ(button->text(), QString::fromUtf8("まとめ"));
    // The button lies inside the viewer and, below, overlaps none of File1, Text1 or Command1.
    EXPECT_TRUE(viewer.rect().contains(button->geometry()));
    for (QWidget* own : {static_cast<QWidget*>(viewer.File1()), static_cast<QWidget*>(viewer.Text1()),
                         static_cast<QWidget*>(viewer.Command1())})
        EXPECT_FALSE(button->geometry().intersects(own->geometry())) << own->objectName().toStdString();

    Click(button);
    ASSERT_NE(viewer.Summary(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer.Summary()));
    EXPECT_EQ(viewer.Summary()->PupilsTable()->rowCount(), 3);

    // The summary is modal over the viewer: もどる waits until it is closed.
    Click(viewer.Command1());
    EXPECT_TRUE(viewer.isVisible());
    viewer.Summary()->close();
    Click(viewer.Command1());
    EXPECT_FALSE(viewer.isVisible());
}

TEST_F(SummaryWindowTest, SortsByAnyColumnAsNumbersOrNames)
{
    ASSERT_TRUE(window.Load(dir.Prefix()));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(Column(0), (std::vector<std::string>{"あ", "か", "さ"}));
    // The first order is by name, which leaves the rates unsorted.
    EXPECT_EQ(Column(7), (std::vector<std::string>{"50.0", "100.0", "9.1"}));

    QHeaderView* header = window.PupilsTable()->horizontalHeader();
    // Clicks five pixels into section 7's header. The first click sorts up as numbers, putting 9.1
    // before 50.0, where text order would put "100.0" first.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(7) + 5, 5));
    EXPECT_EQ(Column(7), (std::vector<std::string>{"9.1", "50.0", "100.0"}));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(7) + 5, 5));
    EXPECT_EQ(Column(7), (std::vector<std::string>{"100.0", "50.0", "9.1"}));
    // Whole rows move, so the names follow their rates.
    EXPECT_EQ(Column(0), (std::vector<std::string>{"か", "あ", "さ"}));
}

TEST_F(SummaryWindowTest, TheChosenPupilsLevelsAndWrongAnswers)
{
    ASSERT_TRUE(window.Load(dir.Prefix()));
    // Row 2 in name order is さ: one level-1 set of 11 questions, ten of them first answered wrong.
    window.PupilsTable()->selectRow(2);   // さ
    const QTableWidget* levels = window.LevelsTable();
    ASSERT_EQ(levels->rowCount(), 1);
    EXPECT_EQ(levels->item(0, 0)->text(), "1");
    EXPECT_EQ(levels->item(0, 1)->text(), "11");

    const QTableWidget* wrong = window.WrongAnswersTable();
    // One row for each of さ's ten misses.
    ASSERT_EQ(wrong->rowCount(), 10);
    ASSERT_EQ(wrong->columnCount(), 8);
    EXPECT_EQ(wrong->horizontalHeaderItem(6)->text(), QString::fromUtf8("まちがい"));
    EXPECT_EQ(wrong->horizontalHeaderItem(7)->text(), QString::fromUtf8("なおし"));
    EXPECT_EQ(wrong->item(0, 2)->text(), QString::fromUtf8("9.6 ÷ 4 ="));
    EXPECT_EQ(wrong->item(0, 3)->text(), "24");
    EXPECT_EQ(wrong->item(0, 6)->text(), QString::fromUtf8("小数点の位置"));
}

TEST_F(SummaryWindowTest, SavesThePupilsTableAsTheToolWritesIt)
{
    ASSERT_TRUE(window.Load(dir.Prefix()));
    // The order on screen does not change the file.
    window.PupilsTable()->sortItems(7, Qt::DescendingOrder);
    const auto saved = dir.path() / "saved.csv";
    // Stands in for the file dialog and returns the path to write.
    window.chooseCsvFile = [&] { return QString::fromStdString(TempDir::Utf8(saved)); };
    window.SaveButton()->click();

    std::ostringstream tool, counts;
    // The summary tool, run on the same folder, writes its table to tool; the saved file must
    // match it byte for byte.
    ASSERT_EQ(RunSummaryTool({TempDir::Utf8(dir.path())}, tool, counts), 0);
    EXPECT_EQ(ReadBytes(saved), tool.str());
}

TEST_F(SummaryWindowTest, PrintsToAPdfPrinter)
{
    ASSERT_TRUE(window.Load(dir.Prefix()));
    if (qEnvironmentVariableIsSet("MIRUTE_SUMMARY_SHOT")) window.grab().save(qgetenv("MIRUTE_SUMMARY_SHOT"));
    const auto pdf = dir.path() / "summary.pdf";
    // Stands in for the print dialog: output goes to a PDF file, and returning true lets printing
    // go on.
    window.choosePrinter = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(TempDir::Utf8(pdf)));
        return true;
    };
    window.PrintButton()->click();
    const std::string bytes = ReadBytes(pdf);
    // A PDF begins with "%PDF"; the size check catches a file with a header and no pages drawn.
    EXPECT_TRUE(bytes.starts_with("%PDF")) << bytes.size() << " bytes";
    EXPECT_GT(bytes.size(), 1000u);
}

TEST_F(SummaryWindowTest, AMissingFolderLeavesTheWindowAsItWas)
{
    ASSERT_TRUE(window.Load(dir.Prefix()));
    // The folder does not exist, so Load fails and the three pupils already shown stay.
    EXPECT_FALSE(window.Load(TempDir::Utf8(dir.path() / "none") + "/"));
    EXPECT_EQ(window.PupilsTable()->rowCount(), 3);
}

}  // namespace
}  // namespace mirute
