#include <gtest/gtest.h>

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QHeaderView>
#include <QLabel>
#include <QHorizontalPercentBarSeries>
#include <QLineSeries>
#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <optional>
#include <sstream>
#include <string>
#include <vector>
#include <memory>

#include "app/summary/SummaryTool.h"
#include "records/summary/Stuck.h"
#include "tests/support/SummaryFixtures.h"
#include "tests/support/RecordTestSupport.h"
#include "ui/teacher/summary/SummaryCharts.h"
#include "ui/teacher/summary/SummaryWindow.h"
#include "tests/support/FakeServices.h"
#include "tests/support/PdfText.h"
#include "ui/teacher/SummaryFoldersBox.h"
#include "ui/teacher/TeacherWindow.h"

namespace mirute {
namespace {

using test::PdfText;
using test::ReadBytes;
using test::RecordBytes;
using test::TempDir;
using test::WriteBytes;

// The lines of one set of level 1: right at once, right at the second try
// after a quotient with its point in the wrong place, and wrong three
// times by a slip of calculation.
std::vector<std::string> SetLines(int rightAtOnce, int pointThenRight, int calculationWrong = 0)
{
    std::vector<std::string> lines = {"レベル01,'スタート','10:00:00'"};
    for (int i = 0; i < rightAtOnce; ++i) lines.push_back("'3.6 ÷ 3 = ','1.2',○,5,5'");
    for (int i = 0; i < pointThenRight; ++i) {
        lines.push_back("'9.6 ÷ 4 = ','24',×,5,5'");
        lines.push_back("'9.6 ÷ 4 = ','2.4',○,9,9'");
    }
    for (int i = 0; i < calculationWrong; ++i) {
        for (int k = 0; k < 3; ++k) lines.push_back("'8.4 ÷ 2 = ','4.3',×,7,7'");
    }
    return lines;
}

// Shares of a class's records by day. "Today" is Thursday 2026-12-10, its
// week beginning on Monday the 7th.
class SummaryClassTest : public ::testing::Test {
protected:
    const QDate today{2026, 12, 10};

    SummaryClassTest()
    {
        // あ: a good day last week, then a poor one this week: flagged.
        Write("あ_-226_1000.REC", "あ", SetLines(9, 1), {2026, 12, 1});
        Write("あ_-226_1001.REC", "あ", SetLines(4, 6), {2026, 12, 8});
        // か: all right at once. さ: too few questions to be flagged.
        Write("か_-226_1000.REC", "か", SetLines(10, 0), {2026, 12, 9});
        Write("さ_-226_1000.REC", "さ", SetLines(2, 0, 1), {2026, 12, 9});
        window.today = [this] { return today; };
    }

    // Printing goes to a PDF file; `accept` is the print dialog's answer.
    void PrintTo(const std::filesystem::path& pdf, bool accept = true)
    {
        window.choosePrinter = [pdf, accept](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(TempDir::Utf8(pdf)));
            return accept;
        };
    }

    // A record file whose last write is at noon of the day, local time.
    void Write(const std::string& name, const std::string& pupil, const std::vector<std::string>& set, const QDate& day)
    {
        std::string bytes = RecordBytes({std::string("ミルテ '") + pupil + "'"});
        for (const std::string& line : set) bytes += RecordBytes({line});
        const auto path = dir.path() / name;
        WriteBytes(path, bytes);
        const std::chrono::sys_seconds noon{std::chrono::seconds(QDateTime(day, QTime(12, 0)).toSecsSinceEpoch())};
        std::filesystem::last_write_time(path, std::chrono::file_clock::from_sys(noon));
    }

    // The rows of a table's column, as shown.
    static std::vector<std::string> Column(const QTableWidget* table, int column)
    {
        std::vector<std::string> texts;
        for (int r = 0; r < table->rowCount(); ++r) texts.push_back(table->item(r, column)->text().toStdString());
        return texts;
    }

    int RowOf(const std::string& name) const
    {
        for (int r = 0; r < window.PupilsTable()->rowCount(); ++r)
            if (window.ClassView()->NameAt(r) == name) return r;
        return -1;
    }

    // The engine's own reading of a pupil, for what the window must show.
    PupilSummary Pupil(const std::string& name) const
    {
        SummaryReader reader;
        SummariseFolders({dir.path()}, reader, false);
        return reader.Summary().at(name);
    }

    TempDir dir;
    SummaryWindow window{nullptr};
};

// A bar set's values, one per category.
std::vector<double> Values(const QBarSet* set)
{
    std::vector<double> values;
    for (int i = 0; i < set->count(); ++i) values.push_back(set->at(i));
    return values;
}

std::vector<QPointF> Points(const QLineSeries* series)
{
    const QList<QPointF> points = series->points();
    return {points.begin(), points.end()};
}

// The six kinds in their fixed colours, in the order of the rules.
void ExpectKindsInTheirColours(const QAbstractBarSeries* series)
{
    ASSERT_NE(series, nullptr);
    const QList<QBarSet*> sets = series->barSets();
    ASSERT_EQ(sets.size(), MistakeKinds);
    for (int kind = 0; kind < MistakeKinds; ++kind) {
        EXPECT_EQ(sets[kind]->label(), MistakeName(static_cast<Mistake>(kind)));
        EXPECT_EQ(sets[kind]->color(), MistakeColour(static_cast<Mistake>(kind)));
    }
}

const int PointKind = static_cast<int>(Mistake::Point), CalculationKind = static_cast<int>(Mistake::Calculation);

TEST_F(SummaryClassTest, TheClassChartsMistakeKindsThisWeekAndOverAllRecords)
{
    ASSERT_TRUE(window.Load(dir.Prefix()));
    QChart* chart = window.ClassView()->ClassMistakes();
    ASSERT_EQ(chart->series().size(), 1);
    auto* series = qobject_cast<QHorizontalPercentBarSeries*>(chart->series().front());
    ExpectKindsInTheirColours(series);
    EXPECT_TRUE(chart->legend()->isVisible());

    // Drawn bottom up: all records, then this week on top. Monday's week
    // leaves out あ's miss of the 1st.
    auto* names = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Vertical).front());
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->categories(),
              (QStringList{QString::fromUtf8("すべて 10件"), QString::fromUtf8("今週（12/7〜）9件")}));
    const QList<QBarSet*> sets = series->barSets();
    EXPECT_EQ(Values(sets[PointKind]), (std::vector<double>{7, 6}));
    EXPECT_EQ(Values(sets[CalculationKind]), (std::vector<double>{3, 3}));
    for (int kind : {0, 1, 2, 3}) EXPECT_EQ(Values(sets[kind]), (std::vector<double>{0, 0}));
}

TEST_F(SummaryClassTest, EachRowChartsItsFirstTryShareByDayAndItsMistakeMix)
{
    ASSERT_TRUE(window.Load(dir.Prefix()));
    const ClassPage* page = window.ClassView();
    const int a = RowOf("あ");
    ASSERT_GE(a, 0);

    // The last four weeks run from 11-13 to today: the 1st is day 18, the 8th day 25.
    QChart* trend = page->ChartAt(a, page->TrendColumn());
    ASSERT_NE(trend, nullptr);
    auto* line = qobject_cast<QLineSeries*>(trend->series().front());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(Points(line), (std::vector<QPointF>{{18, 90}, {25, 40}}));
    auto* x = qobject_cast<QValueAxis*>(trend->axes(Qt::Horizontal).front());
    EXPECT_EQ(x->max(), 27);

    QChart* mix = page->ChartAt(a, page->MixColumn());
    ASSERT_NE(mix, nullptr);
    auto* bars = qobject_cast<QHorizontalPercentBarSeries*>(mix->series().front());
    ExpectKindsInTheirColours(bars);
    EXPECT_EQ(Values(bars->barSets()[PointKind]), (std::vector<double>{7}));

    // The charts stay with their pupil when the rows are sorted.
    window.PupilsTable()->sortItems(0, Qt::DescendingOrder);
    const int moved = RowOf("あ");
    EXPECT_NE(moved, a);
    line = qobject_cast<QLineSeries*>(page->ChartAt(moved, page->TrendColumn())->series().front());
    EXPECT_EQ(Points(line), (std::vector<QPointF>{{18, 90}, {25, 40}}));
}

TEST_F(SummaryClassTest, AFlaggedPupilShowsTheFlagsWordsAndSortsFirstByThem)
{
    ASSERT_TRUE(window.Load(dir.Prefix()));
    const ClassPage* page = window.ClassView();
    const auto flag = FindStuck(Pupil("あ"));
    ASSERT_TRUE(flag.has_value());
    const QString words = QString::fromStdString(StuckWords(*flag));
    EXPECT_FALSE(words.isEmpty());

    const QTableWidget* table = window.PupilsTable();
    EXPECT_EQ(table->horizontalHeaderItem(page->FlagColumn())->text(), QString::fromUtf8("つまずき"));
    EXPECT_EQ(Column(table, page->FlagColumn()), (std::vector<std::string>{words.toStdString(), "", ""}));

    // By name あ is first anyway; by name downwards it is last, and the flag
    // brings it back to the top.
    window.PupilsTable()->sortItems(0, Qt::DescendingOrder);
    EXPECT_EQ(page->NameAt(0), "さ");
    page->SortByFlagButton()->click();
    EXPECT_EQ(page->NameAt(0), "あ");
    EXPECT_EQ(table->item(0, page->FlagColumn())->text(), words);

    window.ShowPupil("あ");
    EXPECT_TRUE(window.PupilView()->Flag()->text().contains(words));
    window.ShowPupil("か");
    EXPECT_TRUE(window.PupilView()->Flag()->text().isEmpty());
}

TEST_F(SummaryClassTest, ThePupilPageChartsEachDayAndListsTheWrongAnswersWithTheirKinds)
{
    ASSERT_TRUE(window.Load(dir.Prefix()));
    // Opening a row shows its pupil on the pupil page.
    window.PupilsTable()->setCurrentCell(RowOf("あ"), 0);
    emit window.PupilsTable()->cellActivated(RowOf("あ"), 0);
    EXPECT_EQ(window.Pages()->currentWidget(), window.PupilView());
    const PupilPage* page = window.PupilView();
    EXPECT_EQ(page->Title()->text(), QString::fromUtf8("あ"));

    // One quantity a chart, each day labelled M/D where there is room.
    window.resize(1280, 720);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(page->ShareChart()->series().size(), 1);
    ASSERT_EQ(page->SecondsChart()->series().size(), 1);
    auto* share = qobject_cast<QLineSeries*>(page->ShareChart()->series()[0]);
    auto* seconds = qobject_cast<QLineSeries*>(page->SecondsChart()->series()[0]);
    ASSERT_TRUE(share != nullptr && seconds != nullptr);
    EXPECT_EQ(Points(share), (std::vector<QPointF>{{0, 90}, {1, 40}}));
    // Medians: nine 5 s and one 9 s, then four 5 s and six 9 s.
    EXPECT_EQ(Points(seconds), (std::vector<QPointF>{{0, 5}, {1, 9}}));
    for (QChart* chart : {page->ShareChart(), page->SecondsChart()}) {
        auto* dayNames = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal).front());
        ASSERT_NE(dayNames, nullptr);
        EXPECT_EQ(dayNames->categoriesLabels(), (QStringList{"12/1", "12/8"}));
    }
    EXPECT_EQ(page->PeriodLabel()->text(), QString::fromUtf8("期間 2026/12/1〜12/8"));

    QChart* mistakes = page->MistakesChart();
    auto* stacked = qobject_cast<QStackedBarSeries*>(mistakes->series().front());
    ExpectKindsInTheirColours(stacked);
    EXPECT_EQ(Values(stacked->barSets()[PointKind]), (std::vector<double>{1, 6}));
    EXPECT_EQ(Values(stacked->barSets()[CalculationKind]), (std::vector<double>{0, 0}));

    const QTableWidget* wrong = window.WrongAnswersTable();
    ASSERT_EQ(wrong->rowCount(), 7);
    int kindColumn = -1;
    for (int c = 0; c < wrong->columnCount(); ++c)
        if (wrong->horizontalHeaderItem(c)->text() == QString::fromUtf8("まちがい")) kindColumn = c;
    ASSERT_GE(kindColumn, 0);
    for (int r = 0; r < wrong->rowCount(); ++r) EXPECT_EQ(wrong->item(r, kindColumn)->text(), QString::fromUtf8("小数点の位置"));
    // Newest first: the 8th's six before the 1st's one.
    EXPECT_EQ(wrong->item(0, 0)->text(), "12/8");
    EXPECT_EQ(wrong->item(6, 0)->text(), "12/1");
    ASSERT_EQ(window.LevelsTable()->rowCount(), 1);
    EXPECT_EQ(window.LevelsTable()->item(0, 0)->text(), QString::fromUtf8("1 ３.６÷３"));
    EXPECT_EQ(window.LevelsTable()->item(0, 1)->text(), "20");
}

// The pages of a PDF file: its page objects, not the page tree's root.
int PdfPages(const std::string& bytes)
{
    static const QRegularExpression page(R"(/Type\s*/Page(?![s\w]))");
    return static_cast<int>(QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())).count(page));
}

TEST_F(SummaryClassTest, PrintsTheClassPageAndAPagePerPupil)
{
    ASSERT_TRUE(window.Load(dir.Prefix()));
    const auto pdf = dir.path() / "summary.pdf";
    PrintTo(pdf);
    std::vector<PrintChoice> offered;
    window.choosePrint = [&](const std::vector<PrintChoice>& choices) {
        offered = choices;
        return std::optional(PrintChoice::ClassAndPupils);
    };
    window.PrintButton()->click();
    EXPECT_EQ(offered, (std::vector<PrintChoice>{PrintChoice::ClassPage, PrintChoice::ClassAndPupils,
                                                 PrintChoice::ParentsPages}));
    const std::string bytes = ReadBytes(pdf);
    ASSERT_TRUE(bytes.starts_with("%PDF")) << bytes.size() << " bytes";
    EXPECT_EQ(PdfPages(bytes), 1 + 3);
    if (qEnvironmentVariableIsSet("MIRUTE_SUMMARY_PDF")) WriteBytes(qgetenv("MIRUTE_SUMMARY_PDF").toStdString(), bytes);
}

TEST(SummaryPrintTest, ALongClassPageGoesOnToASecondSheetBeforeThePupilsPages)
{
    TempDir dir;
    for (int i = 0; i < 40; ++i) {
        const std::string name = "p" + std::to_string(100 + i);
        std::string bytes = RecordBytes({"ミルテ '" + name + "'"});
        for (const std::string& line : SetLines(3, 1)) bytes += RecordBytes({line});
        WriteBytes(dir.path() / (name + "_-226_1000.REC"), bytes);
    }
    SummaryWindow window(nullptr);
    ASSERT_TRUE(window.Load(dir.Prefix()));
    const auto pdf = dir.path() / "class.pdf";
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(QString::fromStdString(TempDir::Utf8(pdf)));
    window.Print(printer, PrintChoice::ClassPage);
    const int classPages = PdfPages(ReadBytes(pdf));
    EXPECT_GE(classPages, 2);
    window.Print(printer, PrintChoice::ClassAndPupils);
    EXPECT_EQ(PdfPages(ReadBytes(pdf)), classPages + 40);
}

TEST_F(SummaryClassTest, ACancelledPrintDialogPrintsNothing)
{
    ASSERT_TRUE(window.Load(dir.Prefix()));
    const auto pdf = dir.path() / "never.pdf";
    PrintTo(pdf, false);
    window.choosePrint = [](const std::vector<PrintChoice>& choices) { return std::optional(choices.front()); };
    window.PrintButton()->click();
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST_F(SummaryClassTest, PrintingFromThePupilPagePrintsThatPupilAloneWithItsNewestWrongAnswers)
{
    // A later lesson whose file name sorts first: the names hold the year
    // only, so only the lesson day can tell which answers are the newest.
    Write("あ_-226_0800.REC", "あ", {"レベル05,'スタート','08:00:00'", "'8.6 ÷ 3 = ','2.86',×,5,5'"}, {2026, 12, 9});
    ASSERT_TRUE(window.Load(dir.Prefix()));
    window.ShowPupil("あ");
    window.Pages()->setCurrentWidget(window.PupilView());
    const auto pdf = dir.path() / "pupil.pdf";
    PrintTo(pdf);
    std::vector<PrintChoice> offered;
    window.choosePrint = [&](const std::vector<PrintChoice>& choices) {
        offered = choices;
        return std::optional(choices.front());
    };
    window.PrintButton()->click();
    EXPECT_EQ(offered, (std::vector<PrintChoice>{PrintChoice::Pupil, PrintChoice::PupilForParents}));
    EXPECT_EQ(PdfPages(ReadBytes(pdf)), 1);

    const std::string text = PdfText(pdf);
    ASSERT_FALSE(text.empty()) << "pdftotext";
    EXPECT_NE(text.find("期間 2026/12/1〜12/9"), std::string::npos) << text;
    EXPECT_NE(text.find("1ページ"), std::string::npos);
    EXPECT_NE(text.find("つまずき"), std::string::npos);
    EXPECT_EQ(text.find("まとめ　クラス"), std::string::npos) << "no class page";
    // The newest first: the 9th's answer, then the 8th's, the 1st's last.
    const size_t list = text.find("まちがえた答え（新しい順");
    ASSERT_NE(list, std::string::npos) << text;
    const size_t ninth = text.find("12/9 ", list), eighth = text.find("12/8 ", list), first = text.find("12/1 ", list);
    ASSERT_NE(ninth, std::string::npos) << text;
    EXPECT_LT(ninth, eighth);
    EXPECT_LT(eighth, first);
    EXPECT_NE(text.find("2.86"), std::string::npos);
    EXPECT_NE(text.find("わり進みすぎ"), std::string::npos);

    // The parents' page: the period, the weeks and the kinds in plain words,
    // and no flag.
    window.Print(*[&] {
        static QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(TempDir::Utf8(pdf)));
        return &printer;
    }(), PrintChoice::PupilForParents);
    EXPECT_EQ(PdfPages(ReadBytes(pdf)), 1);
    const std::string parents = PdfText(pdf);
    EXPECT_NE(parents.find("保護者用"), std::string::npos) << parents;
    EXPECT_NE(parents.find("期間 2026/12/1〜12/9"), std::string::npos);
    EXPECT_NE(parents.find("12/7〜"), std::string::npos) << "the week of the 7th";
    EXPECT_NE(parents.find("小数点の位置がちがう"), std::string::npos);
    EXPECT_EQ(parents.find("つまずき"), std::string::npos);
}

// The page for the parents explains only what it shows, in words for
// parents, and a week of a few questions says it was short, not "100%".
TEST_F(SummaryClassTest, TheParentsPageSpeaksToParentsAndMarksAShortWeek)
{
    std::vector<std::string> shortWeek = {"レベル06,'スタート','10:00:00'"};
    for (int i = 0; i < 3; ++i) shortWeek.push_back("'21 ÷ 4 = ','5.25',○,5,5'");
    Write("た_-226_1000.REC", "た", shortWeek, {2026, 11, 24});
    std::vector<std::string> fullWeek = SetLines(8, 2);
    Write("た_-226_1001.REC", "た", fullWeek, {2026, 12, 8});
    ASSERT_TRUE(window.Load(dir.Prefix()));
    window.ShowPupil("た");
    window.Pages()->setCurrentWidget(window.PupilView());
    const auto pdf = dir.path() / "parents.pdf";
    PrintTo(pdf);
    window.choosePrint = [](const std::vector<PrintChoice>&) { return std::optional(PrintChoice::PupilForParents); };
    window.PrintButton()->click();
    const std::string text = PdfText(pdf);
    ASSERT_FALSE(text.empty()) << "pdftotext";
    EXPECT_NE(text.find("11/23〜"), std::string::npos) << text;
    EXPECT_NE(text.find("少ない"), std::string::npos) << "the week of three questions: " << text;
    EXPECT_EQ(text.find("100%"), std::string::npos) << text;
    EXPECT_NE(text.find("80%"), std::string::npos) << "the full week: " << text;
    EXPECT_NE(text.find("わり切れるまで計算するわり算"), std::string::npos) << text;
    // Nothing the page does not show, nothing in the program's own words.
    for (const char* word : {"ﾜﾘｷﾙ", "ｱﾏﾘ", "メニュー", "やりかけ", "なおし", "○", "△", "×", "1問の時間", "つまずき"})
        EXPECT_EQ(text.find(word), std::string::npos) << word << " in: " << text;
}

TEST_F(SummaryClassTest, NamesSortAsAJapaneseTeacherReadsThemAndHideForTheProjector)
{
    Write("アオ_-226_1000.REC", "アオ", SetLines(1, 0), {2026, 12, 9});
    Write("Ken_-226_1000.REC", "Ken", SetLines(1, 0), {2026, 12, 9});
    ASSERT_TRUE(window.Load(dir.Prefix()));
    const ClassPage* page = window.ClassView();
    std::vector<std::string> names;
    for (int r = 0; r < window.PupilsTable()->rowCount(); ++r) names.push_back(page->NameAt(r));
    // Katakana among the hiragana by sound, not after them.
    const auto at = [&](const std::string& name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
    EXPECT_LT(at("あ"), at("アオ"));
    EXPECT_LT(at("アオ"), at("か"));

    page->HideNamesButton()->click();
    EXPECT_TRUE(page->NamesHidden());
    EXPECT_TRUE(window.PupilsTable()->isColumnHidden(page->FlagColumn()));
    for (int r = 0; r < window.PupilsTable()->rowCount(); ++r) {
        EXPECT_TRUE(window.PupilsTable()->item(r, 0)->text().endsWith(QString::fromUtf8("番")));
        EXPECT_EQ(window.PupilsTable()->item(r, 0)->text(), page->ShownName(page->NameAt(r))) << "the rows keep their pupils";
    }
    // Sorted by the first column, the rows follow the numbers.
    for (int r = 0; r + 1 < window.PupilsTable()->rowCount(); ++r)
        EXPECT_LT(window.PupilsTable()->item(r, 0)->text().chopped(1).toInt(),
                  window.PupilsTable()->item(r + 1, 0)->text().chopped(1).toInt());
    window.ShowPupil("か");
    EXPECT_EQ(window.PupilView()->Title()->text(), window.PupilsTable()->item(RowOf("か"), 0)->text());
    // あ is flagged and has wrong answers: neither shows.
    window.ShowPupil("あ");
    EXPECT_TRUE(window.PupilView()->Flag()->isHidden());
    EXPECT_TRUE(window.WrongAnswersTable()->isHidden());
    EXPECT_EQ(window.WrongAnswersTable()->rowCount(), 0);
    page->HideNamesButton()->click();
    EXPECT_EQ(Column(window.PupilsTable(), 0), names);
    EXPECT_FALSE(window.PupilView()->Flag()->isHidden());
    EXPECT_FALSE(window.WrongAnswersTable()->isHidden());
    EXPECT_GT(window.WrongAnswersTable()->rowCount(), 0);
}

// No English word of the toolkit in its print and file dialogs.
TEST_F(SummaryClassTest, TheToolkitsDialogsSpeakJapanese)
{
    auto textsOf = [](QWidget* dialog) {
        QStringList texts;
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) texts << button->text();
        for (QLabel* label : dialog->findChildren<QLabel*>()) texts << label->text();
        texts << dialog->windowTitle();
        return texts.join('|');
    };
    QFileDialog files(&window, QString::fromUtf8("CSVに保存"));
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setAcceptMode(QFileDialog::AcceptSave);
    QPrinter printer;
    QPrintDialog print(&printer, &window);
    for (QWidget* dialog : std::initializer_list<QWidget*>{&files, &print}) {
        dialog->show();
        QApplication::processEvents();
        const QString texts = textsOf(dialog);
        for (const char* english : {"Printer", "Options", "Look in", "File name", "Save", "Cancel", "Print", "Properties"})
            EXPECT_FALSE(texts.contains(QString::fromLatin1(english), Qt::CaseInsensitive)) << english << " in " << texts.toStdString();
        dialog->hide();
    }
}

// Three pupils whose first-try rates, 100.0, 50.0 and 9.1, sort one way as
// numbers and another as texts.
class SummaryWindowTest : public ::testing::Test {
protected:
    SummaryWindowTest()
    {
        auto set = [](const char* pupil, int rightAtOnce, int laterRight) {
            std::string bytes = RecordBytes({std::string("ミルテ '") + pupil + "'"});
            for (const std::string& line : SetLines(rightAtOnce, laterRight)) bytes += RecordBytes({line});
            return bytes;
        };
        WriteBytes(dir.path() / "か_-224_1000.REC", set("か", 2, 0));
        WriteBytes(dir.path() / "あ_-224_1000.REC", set("あ", 1, 1));
        WriteBytes(dir.path() / "さ_-224_1000.REC", set("さ", 1, 10));
    }

    std::vector<std::string> Column(int column) const
    {
        std::vector<std::string> texts;
        const QTableWidget* table = window.PupilsTable();
        for (int r = 0; r < table->rowCount(); ++r) texts.push_back(table->item(r, column)->text().toStdString());
        return texts;
    }

    TempDir dir;
    SummaryWindow window{nullptr};
};

// A click through the window system, so a modal window blocks it as it
// would a real one.
void Click(QWidget* widget)
{
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, widget->rect().center()));
    QApplication::processEvents();
}

TEST_F(SummaryWindowTest, OpensFromTheTeachersWindowThroughItsModuleAndClosesWithItsOwnButton)
{
    test::FakeMessageBoxes messages;
    TeacherWindow teacher(FoldersInUse{{dir.Prefix(), ""}, ""}, {}, messages);
    teacher.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&teacher));

    QPushButton* button = teacher.SummaryButton();
    EXPECT_EQ(button->text(), QString::fromUtf8("まとめ"));
    Click(button);
    QWidget* summary = teacher.Summary();
    ASSERT_NE(summary, nullptr) << teacher.findChild<QLabel*>("Note")->text().toStdString();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(summary));
    // Made by the module, so seen only as a widget with its named children.
    const auto* pupils = summary->findChild<QTableWidget*>("Pupils");
    ASSERT_NE(pupils, nullptr);
    EXPECT_EQ(pupils->rowCount(), 3);

    // The summary is modal over the teacher's window: とじる there waits.
    Click(teacher.CloseButton());
    EXPECT_TRUE(teacher.isVisible());
    auto* close = summary->findChild<QPushButton*>("Close");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), QString::fromUtf8("とじる"));
    EXPECT_TRUE(summary->rect().contains(close->geometry()));
    Click(close);
    EXPECT_FALSE(summary->isVisible());

    // Opened again, the same window reads the folder afresh.
    WriteBytes(dir.path() / "た_-224_1000.REC", RecordBytes({"ミルテ 'た'", "レベル01,'スタート','10:00:00'"}));
    Click(teacher.SummaryButton());
    EXPECT_EQ(teacher.Summary(), summary);
    EXPECT_EQ(pupils->rowCount(), 4);
    // Esc closes it as とじる does.
    QTest::keyClick(summary->windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(summary->isVisible());
    Click(teacher.CloseButton());
    EXPECT_FALSE(teacher.isVisible());
}

// まとめ reads the folders the teacher chose, kept in the teacher's
// settings; a folder it cannot read is named, and its records are left out.
TEST_F(SummaryWindowTest, ReadsTheFoldersTheTeacherChoseAndNamesOneItCannotRead)
{
    const TeacherSettingsFiles files{TempDir::Utf8(dir.path() / "config" / "mirute.conf"), ""};
    const auto other = dir.path() / test::FromUtf8("教室2"), gone = dir.path() / test::FromUtf8("共有");
    std::filesystem::create_directories(other);
    std::filesystem::create_directories(gone);
    std::string lesson = RecordBytes({"ミルテ 'な'"});
    for (const std::string& line : SetLines(3, 0)) lesson += RecordBytes({line});
    WriteBytes(other / "な_-224_1000.REC", lesson);

    test::FakeMessageBoxes messages;
    auto teacher = std::make_unique<TeacherWindow>(FoldersInUse{{dir.Prefix(), ""}, ""}, files, messages);
    SummaryFoldersBox* box = teacher->SummaryFolders();
    // The drill's own folder by default.
    EXPECT_EQ(box->Folders(), std::vector<std::string>{dir.Prefix()});
    EXPECT_EQ(box->List()->count(), 1);
    for (const auto& folder : {other, gone}) {
        box->chooseFolder = [&](const QString&) { return QString::fromStdString(TempDir::Utf8(folder)); };
        box->AddButton()->click();
    }
    // A chosen folder is kept with '/' between its folders on every system,
    // and shown to the teacher with the system's own separator.
    const auto kept = [](const std::filesystem::path& folder) {
        const std::u8string text = folder.generic_u8string();
        return std::string(text.begin(), text.end()) + "/";
    };
    const auto shown = [](const std::string& folder) { return QDir::toNativeSeparators(QString::fromStdString(folder)); };
    const std::vector<std::string> chosen = {dir.Prefix(), kept(other), kept(gone)};
    EXPECT_EQ(box->Folders(), chosen);
    EXPECT_EQ(box->List()->count(), 3);

    // Kept for the next start.
    teacher = std::make_unique<TeacherWindow>(FoldersInUse{{dir.Prefix(), ""}, ""}, files, messages);
    box = teacher->SummaryFolders();
    EXPECT_EQ(box->Folders(), chosen);

    // The share is down: the other folders are read, the share named.
    std::filesystem::remove_all(gone);
    teacher->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(teacher.get()));
    Click(teacher->SummaryButton());
    auto* summary = dynamic_cast<SummaryWindow*>(teacher->Summary());
    ASSERT_NE(summary, nullptr) << teacher->Note()->text().toStdString();
    EXPECT_EQ(summary->PupilsTable()->rowCount(), 4);
    EXPECT_EQ(summary->FoldersNotRead(), std::vector<std::string>{chosen[2]});
    const QString line = summary->FoldersLine()->text();
    EXPECT_TRUE(line.contains(QString::fromUtf8("読めなかったフォルダー: ") + shown(chosen[2]))) << line.toStdString();
    EXPECT_TRUE(line.contains(shown(chosen[1]))) << line.toStdString();
    summary->CloseButton()->click();

    // Taken out one by one, then back to the drill's folder alone.
    box->List()->setCurrentRow(2);
    box->RemoveButton()->click();
    EXPECT_EQ(box->Folders(), (std::vector<std::string>{chosen[0], chosen[1]}));
    box->DrillsButton()->click();
    EXPECT_EQ(box->Folders(), std::vector<std::string>{dir.Prefix()});
    EXPECT_TRUE(ReadSummaryFolders(files).empty());
    EXPECT_TRUE(messages.shown.empty());
}

// None of the folders can be read: the teacher's window says which, and
// まとめ does not open.
TEST_F(SummaryWindowTest, NoFolderToReadIsSaidOnTheTeachersWindow)
{
    test::FakeMessageBoxes messages;
    const std::string none = TempDir::Utf8(dir.path() / "none") + "/";
    TeacherWindow teacher(FoldersInUse{{none, ""}, ""}, {}, messages);
    teacher.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&teacher));
    Click(teacher.SummaryButton());
    EXPECT_TRUE(teacher.Summary() == nullptr || !teacher.Summary()->isVisible());
    EXPECT_TRUE(teacher.Note()->isVisible());
    EXPECT_EQ(teacher.Note()->text(),
              QString::fromUtf8("まとめるフォルダーを読めませんでした: ") + QDir::toNativeSeparators(QString::fromStdString(none)));
}

TEST_F(SummaryWindowTest, SortsByAnyColumnAsNumbersOrNames)
{
    ASSERT_TRUE(window.Load(dir.Prefix()));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(Column(0), (std::vector<std::string>{"あ", "か", "さ"}));
    EXPECT_EQ(Column(7), (std::vector<std::string>{"50.0", "100.0", "9.1"}));

    QHeaderView* header = window.PupilsTable()->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(7) + 5, 5));
    EXPECT_EQ(Column(7), (std::vector<std::string>{"9.1", "50.0", "100.0"}));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(7) + 5, 5));
    EXPECT_EQ(Column(7), (std::vector<std::string>{"100.0", "50.0", "9.1"}));
    EXPECT_EQ(Column(0), (std::vector<std::string>{"か", "あ", "さ"}));
}

TEST_F(SummaryWindowTest, TheChosenPupilsLevelsAndWrongAnswers)
{
    ASSERT_TRUE(window.Load(dir.Prefix()));
    window.PupilsTable()->selectRow(2);   // さ
    const QTableWidget* levels = window.LevelsTable();
    ASSERT_EQ(levels->rowCount(), 1);
    EXPECT_EQ(levels->item(0, 0)->text(), QString::fromUtf8("1 ３.６÷３"));
    EXPECT_EQ(levels->item(0, 1)->text(), "11");

    const QTableWidget* wrong = window.WrongAnswersTable();
    ASSERT_EQ(wrong->rowCount(), 10);
    ASSERT_EQ(wrong->columnCount(), 8);
    EXPECT_EQ(wrong->horizontalHeaderItem(0)->text(), QString::fromUtf8("日"));
    EXPECT_EQ(wrong->horizontalHeaderItem(6)->text(), QString::fromUtf8("まちがい"));
    EXPECT_EQ(wrong->horizontalHeaderItem(7)->text(), QString::fromUtf8("なおし"));
    EXPECT_EQ(wrong->item(0, 2)->text(), QString::fromUtf8("9.6 ÷ 4 ="));
    EXPECT_EQ(wrong->item(0, 3)->text(), "24");
    EXPECT_EQ(wrong->item(0, 6)->text(), QString::fromUtf8("小数点の位置"));
}

TEST_F(SummaryWindowTest, SavesThePupilsTableAsTheToolWritesItProposingTheDocumentsFolder)
{
    ASSERT_TRUE(window.Load(dir.Prefix()));
    // The order on screen does not change the file.
    window.PupilsTable()->sortItems(7, Qt::DescendingOrder);
    const auto saved = dir.path() / "saved.csv";
    window.chooseCsvFile = [&] { return QString::fromStdString(TempDir::Utf8(saved)); };
    window.SaveButton()->click();

    std::ostringstream tool, counts;
    ASSERT_EQ(RunSummaryTool({TempDir::Utf8(dir.path())}, tool, counts), 0);
    EXPECT_EQ(ReadBytes(saved), tool.str());

    // The record folder is for record files only.
    const QFileInfo proposed(window.ProposedCsvPath());
    EXPECT_EQ(proposed.absolutePath(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    EXPECT_EQ(proposed.suffix(), "csv");

    // "Excelに保存" writes the workbook that --xlsx writes (its cells are
    // checked with the tool's), a zip file.
    const auto book = dir.path() / "saved.xlsx";
    window.chooseWorkbookFile = [&] { return QString::fromStdString(TempDir::Utf8(book)); };
    window.SaveWorkbookButton()->click();
    EXPECT_TRUE(ReadBytes(book).starts_with("PK\x03\x04"));
}

TEST_F(SummaryWindowTest, AMissingFolderLeavesTheWindowAsItWas)
{
    ASSERT_TRUE(window.Load(dir.Prefix()));
    EXPECT_FALSE(window.Load(TempDir::Utf8(dir.path() / "none") + "/"));
    EXPECT_EQ(window.PupilsTable()->rowCount(), 3);
}

}  // namespace
}  // namespace mirute
