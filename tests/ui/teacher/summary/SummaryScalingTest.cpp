/*
 * Checks that the summary window, opened over the drill window on each screen listed in
 * ScreenTable, fills that screen's free area, scales its text and cuts nothing off. The fixture
 * moves the drill window onto the parameter's screen, runs its startup in a fresh temporary folder
 * and writes record files whose last-write times set their lesson days. Each test then builds a
 * SummaryWindow over that window, with today fixed at 2026-12-10, and loads the records from
 * Records(). Column and chart-label checks run only on screens of at least 1280 x 720. The class
 * page's look is kept in a struct that can be compared, so three opens in a row can be checked
 * against each other.
 */
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QChartView>
#include <QLegend>
#include <ostream>
#include <vector>
#include <chrono>

#include "tests/support/RecordTestSupport.h"
#include "tests/support/SummaryFixtures.h"
#include "tests/support/GuiFixture.h"
#include "tests/support/ScreenTable.h"
#include "ui/teacher/summary/SummaryWindow.h"

namespace mirute::test {
namespace {

// Returns nullptr when no attached screen has the name, which SetUp turns into a failed assertion.
QScreen* ScreenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name) return screen;
    return nullptr;
}

// The summary over the main window on each screen of the table.
class ScaledSummaryTest : public GuiTest, public ::testing::WithParamInterface<int> {
protected:
    QScreen* screen = nullptr;

    void SetUp() override
    {
        // The random suffix gives each run its own folder; Write puts its record files in the
        // "records" subfolder created here.
        folder = std::filesystem::temp_directory_path() / ("mirute-summary-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder / "records");
        screen = ScreenNamed(ScreenTable[GetParam()].name);
        ASSERT_NE(screen, nullptr);
        // The window is put on the chosen screen before it is shown, because the summary is
        // expected to open on the main window's screen.
        form = std::make_unique<DrillWindow>(state, services);
        form->setScreen(screen);
        RunStartup(*form, services, folder.string(), Records());
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        // A flagged pupil with a long flag, and two more.
        const QDate day(2026, 12, 8);
        // Write(pupil, day, right, pointThenRight): here 3 answers right at once and 7 right only
        // after a misplaced point.
        Write("あおい", day, 3, 7);
        Write("いつき", day, 10, 0);
        Write("うた", day.addDays(-7), 8, 2);
        // Twenty lesson days, the most the pupil page charts.
        for (int d = 0; d < 20; ++d) Write("えま", QDate(2026, 11, 11).addDays(d), 5, 5, "_-226_09" + std::to_string(10 + d));
    }

    // Each file holds the pupil line and one level-1 set. `right` adds answers right at once, and
    // each `pointThenRight` adds a wrong quotient with a misplaced point followed by its right
    // answer. えま's twenty files need their own name suffixes, "_-226_0910" to "_-226_0929", so
    // that they do not overwrite each other.
    void Write(const std::string& pupil, const QDate& day, int right, int pointThenRight,
               const std::string& dateAndTime = "_-226_1000")
    {
        std::string bytes = RecordBytes({"ミルテ '" + pupil + "'", "レベル01,'スタート','10:00:00'"});
        for (int i = 0; i < right; ++i) bytes += RecordBytes({"'3.6 ÷ 3 = ','1.2',○,5,5'"});
        for (int i = 0; i < pointThenRight; ++i)
            bytes += RecordBytes({"'9.6 ÷ 4 = ','24',×,5,5'", "'9.6 ÷ 4 = ','2.4',○,9,9'"});
        const auto path = folder / "records" / (pupil + dateAndTime + ".REC");
        WriteBytes(path, bytes);
        // The lesson day is read from the file's last-write time, which is set to local noon of
        // `day` and converted from the system clock to the file clock.
        const std::chrono::sys_seconds noon{std::chrono::seconds(QDateTime(day, QTime(12, 0)).toSecsSinceEpoch())};
        std::filesystem::last_write_time(path, std::chrono::file_clock::from_sys(noon));
    }

    // The screen is at least the smallest the window is made for.
    bool ClassroomSize() const { return screen->geometry().width() >= 1280 && screen->geometry().height() >= 720; }
};

// Every header's text is shown whole, and the table needs no sideways scrolling.
void ExpectNothingCutOff(QTableWidget* table)
{
    SCOPED_TRACE(table->objectName().toStdString());
    const QHeaderView* header = table->horizontalHeader();
    const QFontMetrics metrics(header->font());
    for (int c = 0; c < table->columnCount(); ++c) {
        const QString text = table->horizontalHeaderItem(c)->text();
        // A header that wraps is measured one line at a time, so only its longest line has to fit
        // the section.
        for (const QString& line : text.split('\n'))
            EXPECT_GE(header->sectionSize(c), metrics.horizontalAdvance(line)) << text.toStdString();
    }
    // A maximum of 0 means every column fits in the viewport.
    EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
}

TEST_P(ScaledSummaryTest, OpensOnTheMainWindowsScreenInItsFreeAreaWithItsTextScaledAndNothingCutOff)
{
    SummaryWindow summary(form.get());
    // With today fixed, the week and the period do not depend on the day the test runs.
    summary.today = [] { return QDate(2026, 12, 10); };
    ASSERT_TRUE(summary.Load(Records()));
    summary.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&summary));
    QApplication::processEvents();

    EXPECT_EQ(summary.screen(), screen);
    const QRect room = screen->availableGeometry(), frame = summary.frameGeometry();
    EXPECT_TRUE(room.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    // The one-pixel allowance lets the frame count as filling the free area after rounding.
    EXPECT_GE(frame.width(), room.width() - 1);
    EXPECT_GE(frame.height(), room.height() - 1);
    // 20 pixels on a 1280 x 720 design, growing with the window.
    const double factor = std::min(summary.width() / 1280.0, summary.height() / 720.0);
    // For example, 1920x1080 gives min(1.5, 1.5) = 1.5, so 30 px. A 600-pixel-wide window gives
    // about 0.47, so 9.4 px, which the floor raises to 10. The 0.5 allows for rounding to whole
    // pixels.
    EXPECT_NEAR(summary.TextPixels(), std::max(10.0, 20 * factor), 0.5 + 1e-9);

    for (QPushButton* button : {summary.SaveButton(), summary.PrintButton(), summary.CloseButton()}) {
        SCOPED_TRACE(button->text().toStdString());
        // Each button must lie fully inside the window and be at least as wide as its size hint,
        // so its text is not clipped.
        EXPECT_TRUE(summary.rect().contains(QRect(button->mapTo(&summary, QPoint()), button->size())));
        EXPECT_GE(button->width(), button->sizeHint().width());
    }
    // Below classroom size only the placement, scaling and button checks apply.
    if (!ClassroomSize()) return;
    ExpectNothingCutOff(summary.PupilsTable());
    summary.ShowPupil("あおい");
    summary.Pages()->setCurrentWidget(summary.PupilView());
    QApplication::processEvents();
    EXPECT_FALSE(summary.PupilView()->Flag()->text().isEmpty());
    const QLabel* flag = summary.PupilView()->Flag();
    // A label shorter than heightForWidth at its own width would hide its last wrapped lines.
    EXPECT_GE(flag->height(), flag->heightForWidth(flag->width())) << "the whole flag, wrapped";
    ExpectNothingCutOff(summary.LevelsTable());
    ExpectNothingCutOff(summary.WrongAnswersTable());
    // Wrong answers enough to scroll up and down: the upright scroll bar
    // takes no room the columns need.
    summary.ShowPupil("えま");
    QApplication::processEvents();
    // The assertion makes sure the scroll bar is really shown before the widths are checked again.
    ASSERT_TRUE(summary.WrongAnswersTable()->verticalScrollBar()->isVisible());
    ExpectNothingCutOff(summary.WrongAnswersTable());
}

// The texts a chart shows on its axes, as drawn.
QStringList ShownTexts(QChart* chart)
{
    QStringList texts;
    for (QGraphicsItem* item : chart->scene()->items()) {
        // Only visible items count, so day labels hidden to thin the axis are left out.
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text != nullptr && text->isVisible())
            texts << text->toPlainText();
    }
    return texts;
}

TEST_P(ScaledSummaryTest, EveryDayLabelOfThePupilsChartsIsShownWhole)
{
    if (!ClassroomSize()) GTEST_SKIP() << "smaller than the window is made for";
    SummaryWindow summary(form.get());
    summary.today = [] { return QDate(2026, 12, 10); };
    ASSERT_TRUE(summary.Load(Records()));
    summary.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&summary));
    summary.ShowPupil("えま");
    summary.Pages()->setCurrentWidget(summary.PupilView());
    QApplication::processEvents();
    QApplication::processEvents();

    QStringList days;
    // "M/d" has no zero padding, for example 11/11 to 11/30.
    for (int d = 0; d < 20; ++d) days << QDate(2026, 11, 11).addDays(d).toString("M/d");
    const PupilPage* page = summary.PupilView();
    for (QChart* chart : {page->ShareChart(), page->SecondsChart(), page->MistakesChart()}) {
        SCOPED_TRACE(chart->title().toStdString());
        const QStringList shown = ShownTexts(chart);
        // Thinned as room allows, from the first day, each label whole.
        QStringList shownDays;
        for (const QString& day : days)
            if (shown.contains(day)) shownDays << day;
        EXPECT_GE(shownDays.size(), 3) << shown.join(" ").toStdString();
        EXPECT_TRUE(shownDays.contains(days.front()));
        for (const QString& text : shown) {
            // U+2026 or "..." in a label means it was elided.
            EXPECT_FALSE(text.contains(QChar(0x2026)) || text.contains("...")) << text.toStdString();
        }
    }
    // One quantity a chart: the share and the seconds each have one value axis.
    EXPECT_EQ(page->ShareChart()->axes(Qt::Vertical).size(), 1);
    EXPECT_EQ(page->SecondsChart()->axes(Qt::Vertical).size(), 1);
    // 11/11 plus 19 days is 11/30; the year appears only on the first date.
    EXPECT_EQ(page->PeriodLabel()->text(), QString::fromUtf8("期間 2026/11/11〜11/30"));
}

// What the class page looks like: the class chart's text and place, and
// the table's columns.
struct ClassPageLook {
    int titlePixels, legendPixels, axisPixels;
    QRect chart;
    std::vector<int> columns;
    // The defaulted == compares every field, including each column width.
    bool operator==(const ClassPageLook&) const = default;
};

// gtest finds this overload by argument-dependent lookup and uses it to print a look that fails to
// match.
void PrintTo(const ClassPageLook& look, std::ostream* os)
{
    *os << "title " << look.titlePixels << " px, legend " << look.legendPixels << " px, axes " << look.axisPixels
        << " px, chart " << look.chart.width() << "x" << look.chart.height() << " at " << look.chart.y() << ", columns";
    for (int width : look.columns) *os << " " << width;
}

ClassPageLook LookOf(SummaryWindow& summary)
{
    QChart* chart = summary.ClassView()->ClassMistakes();
    const auto* view = summary.ClassView()->findChild<QChartView*>("ClassMistakes");
    // With no axes or no view found, 0 and an empty QRect stand in, so the looks can still be
    // compared instead of crashing.
    ClassPageLook look{chart->titleFont().pixelSize(), chart->legend()->font().pixelSize(),
                       chart->axes().isEmpty() ? 0 : chart->axes().front()->labelsFont().pixelSize(),
                       view != nullptr ? view->geometry() : QRect(), {}};
    for (int c = 0; c < summary.PupilsTable()->columnCount(); ++c)
        look.columns.push_back(summary.PupilsTable()->columnWidth(c));
    return look;
}

// まとめ opened, closed and opened again from the teacher's window (which
// keeps its summary window and reads the records afresh) looks the same
// each time, its class chart's text as large as the window's.
TEST_P(ScaledSummaryTest, OpenedAgainTheClassChartKeepsItsSizeAndLayout)
{
    if (!ClassroomSize()) GTEST_SKIP() << "smaller than the window is made for";
    SummaryWindow summary(form.get());
    summary.today = [] { return QDate(2026, 12, 10); };
    std::vector<ClassPageLook> looks;
    // Each pass loads the records again through the same window object, as the teacher's window
    // does when まとめ is reopened.
    for (int open = 0; open < 3; ++open) {
        ASSERT_TRUE(summary.Load(Records()));
        summary.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&summary));
        QApplication::processEvents();
        QApplication::processEvents();
        looks.push_back(LookOf(summary));
        // The window is closed with its own button, and the assertion confirms it is hidden before
        // the next open.
        summary.CloseButton()->click();
        QApplication::processEvents();
        ASSERT_FALSE(summary.isVisible());
    }
    EXPECT_EQ(looks[1], looks[0]);
    EXPECT_EQ(looks[2], looks[0]);
    EXPECT_EQ(looks[0].titlePixels, summary.TextPixels());
    EXPECT_EQ(looks[0].legendPixels, summary.TextPixels());
}

// One test instance per ScreenTable entry, each named after its screen.
INSTANTIATE_TEST_SUITE_P(Screens, ScaledSummaryTest, ::testing::Range(0, ScreenCount),
                         [](const auto& info) { return std::string(ScreenTable[info.param].name); });

}  // namespace
}  // namespace mirute::test
