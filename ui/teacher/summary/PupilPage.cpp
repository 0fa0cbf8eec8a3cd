/*
 * Fills the page for one pupil. Show sets the title, the period and the flag, swaps in three new
 * charts built from the same latest days, and fills both tables. It then calls SetTextPixels,
 * which sets the fonts of the labels, charts and tables, shares the grid's width between the
 * tables by their columns, and calls FitCharts. FitCharts thins each chart's day labels to its
 * view's width, and resizeEvent runs it again whenever the page changes size.
 */
#include "ui/teacher/summary/PupilPage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QResizeEvent>
#include <QStyle>
#include <algorithm>

#include "records/summary/LevelNames.h"
#include "records/summary/Stuck.h"
#include "ui/teacher/summary/SummaryCharts.h"
#include "ui/teacher/summary/SummaryDays.h"
#include "ui/teacher/summary/SummaryTable.h"
#include "ui/teacher/summary/SummaryWords.h"

namespace mirute {
namespace {

// The view gives up ownership of the chart it showed, so the old one is deleted here, only after
// the view has moved to the new one.
void ReplaceChart(QChartView* view, QChart* chart)
{
    QChart* old = view->chart();
    view->setChart(chart);
    delete old;
}

}  // namespace

PupilPage::PupilPage(QWidget* parent) : QWidget(parent)
{
    title_ = new QLabel(this);
    title_->setObjectName("PupilName");
    period_ = new QLabel(this);
    period_->setObjectName("PupilPeriod");
    flag_ = new QLabel(this);
    flag_->setObjectName("PupilFlag");
    flag_->setStyleSheet("color: #B00000;");
    // The whole flag, on two lines when it is long.
    flag_->setWordWrap(true);
    // Empty charts, so every view and its chart exist before the first Show, which replaces them.
    share_ = MakeChartView(PupilShareChart({}), this, "PupilShare");
    seconds_ = MakeChartView(PupilSecondsChart({}), this, "PupilSeconds");
    mistakes_ = MakeChartView(PupilMistakesChart({}), this, "PupilMistakes");
    // Side by side, the charts still fit a window smaller than the design's.
    for (QChartView* view : {share_, seconds_, mistakes_}) view->setMinimumSize(1, 1);
    levelsTitle_ = new QLabel(QString::fromUtf8("レベルごと"), this);
    wrongTitle_ = new QLabel(QString::fromUtf8("まちがえた答え（新しい順）"), this);
    levels_ = MakeTable(this, "Levels");
    wrong_ = MakeTable(this, "WrongAnswers");

    auto* heading = new QHBoxLayout;
    heading->addWidget(title_);
    heading->addSpacing(20);
    heading->addWidget(period_);
    heading->addSpacing(20);
    heading->addWidget(flag_, 1);
    auto* charts = new QHBoxLayout;
    charts->addWidget(share_, 3);
    charts->addWidget(seconds_, 3);
    charts->addWidget(mistakes_, 4);
    auto* grid = new QGridLayout;
    // Kept so that SetTextPixels can later set the two columns' stretch from the tables' widths.
    grid_ = grid;
    grid->addLayout(charts, 0, 0, 1, 2);
    grid->addWidget(levelsTitle_, 1, 0);
    grid->addWidget(wrongTitle_, 1, 1);
    grid->addWidget(levels_, 2, 0);
    grid->addWidget(wrong_, 2, 1);
    // The charts' row takes three parts of the height for every two of the tables' row.
    grid->setRowStretch(0, 3);
    grid->setRowStretch(2, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(heading);
    layout->addLayout(grid, 1);
}

TableRow PupilPage::WrongAnswersHeader()
{
    // Eight heads in the same order as the cells of WrongAnswerRow.
    return {"日", "レベル", "問題", "入れた答え", "正しい商", "正しいあまり", "まちがい", "なおし"};
}

TableRow PupilPage::WrongAnswerRow(const WrongAnswer& wrong)
{
    const QDate day = DayOfText(std::string(wrong.Day));
    // A day that does not parse gives an empty cell rather than the raw text; なおし is "1" for an
    // answer given in review and empty otherwise.
    return {day.isValid() ? day.toString("M/d").toStdString() : "",
            std::string(LevelName(wrong.Level)),
            std::string(wrong.Problem),
            std::string(wrong.Typed),
            wrong.Right.Quotient.Text(),
            wrong.Right.Remainder.Text(),
            std::string(MistakeWords(wrong.Kind)),
            wrong.InReview ? "1" : ""};
}

TableRow PupilPage::LevelsTableHeader()
{
    // The first remaining column takes the level's name, moved from the last column, which is then
    // dropped; LevelsTableRows does the same to each row, so every cell stays under its head.
    TableRow header = TwoLineHeads(TeacherHeader(LevelsHeader()));
    header.erase(header.begin());   // the name
    header.front() = "レベル";
    header.pop_back();              // the name of the level, now in front
    return header;
}

std::vector<TableRow> PupilPage::LevelsTableRows(const PupilSummary& pupil)
{
    TableRow csvHeader = LevelsHeader();
    csvHeader.erase(csvHeader.begin());
    std::vector<TableRow> rows;
    // Each row is paired with the level at the same place in pupil.Levels, so LevelRowsOf must
    // give one row per level, in that map's order.
    auto level = pupil.Levels.begin();
    for (TableRow row : LevelRowsOf(pupil)) {
        row = TeacherRow(csvHeader, std::move(row), (level++)->second);
        row.front() = row.back();
        row.pop_back();
        rows.push_back(std::move(row));
    }
    return rows;
}

QString PupilPage::Period(const PupilSummary& pupil)
{
    if (pupil.Days.empty()) return {};
    // The map's first and last keys are the period's ends: 2026/11/2 and 2026/12/11 give
    // "2026/11/2〜12/11", while 2025/12/20 and 2026/1/9 give "2025/12/20〜2026/1/9".
    const QDate first = DayOfText(pupil.Days.begin()->first), last = DayOfText(pupil.Days.rbegin()->first);
    if (!first.isValid() || !last.isValid()) return {};
    const QString lastText = last.year() == first.year() ? last.toString("M/d") : last.toString("yyyy/M/d");
    return first.toString("yyyy/M/d") + QString::fromUtf8("〜") + lastText;
}

void PupilPage::Show(const QString& shownName, const PupilSummary& pupil, const std::vector<TableRow>& wrongRows,
                     bool namesHidden)
{
    title_->setText(shownName);
    const QString period = Period(pupil);
    period_->setText(period.isEmpty() ? QString() : QString::fromUtf8("期間 ") + period);
    // While names are hidden the flag is never looked up, so neither its words nor its space show.
    const auto flag = namesHidden ? std::nullopt : FindStuck(pupil);
    flag_->setText(flag ? QString::fromUtf8("つまずき：") + Utf8(StuckWords(*flag)) : QString());
    flag_->setVisible(flag.has_value());
    wrongTitle_->setVisible(!namesHidden);
    wrong_->setVisible(!namesHidden);

    // All three charts get the same days, so the same day sits at the same x in each.
    const auto days = LatestDays(pupil.Days, ChartDays);
    ReplaceChart(share_, PupilShareChart(days));
    ReplaceChart(seconds_, PupilSecondsChart(days));
    ReplaceChart(mistakes_, PupilMistakesChart(days));

    Fill(levels_, LevelsTableHeader(), LevelsTableRows(pupil));
    Fill(wrong_, WrongAnswersHeader(), namesHidden ? std::vector<TableRow>{} : wrongRows);
    // The new charts come with default fonts, so the page's text size is applied again.
    SetTextPixels(textPixels_);
}

void PupilPage::SetTextPixels(int pixels)
{
    textPixels_ = pixels;
    QFont big = font();
    // With pixels at 20: the name at 30, the period and flag at 20, chart text at 16, table text
    // at 17 and table rows 25 high.
    big.setPixelSize(pixels * 3 / 2);
    big.setBold(true);
    title_->setFont(big);
    QFont medium = font();
    medium.setPixelSize(pixels);
    medium.setBold(true);
    period_->setFont(medium);
    flag_->setFont(medium);
    for (QChartView* view : {share_, seconds_, mistakes_}) SetChartTextPixels(view->chart(), pixels * 4 / 5);
    // A little smaller than the window's text, so both tables fit side by
    // side on a 1280 x 720 screen.
    QFont small = font();
    small.setPixelSize(std::max(1, pixels * 17 / 20));
    for (QTableWidget* table : {levels_, wrong_}) {
        table->setFont(small);
        table->horizontalHeader()->setFont(small);
        table->horizontalHeader()->setMinimumSectionSize(small.pixelSize());
        table->verticalHeader()->setMinimumSectionSize(1);
        table->verticalHeader()->setDefaultSectionSize(small.pixelSize() * 3 / 2);
        table->setWordWrap(false);
        table->resizeColumnsToContents();
    }
    // The two tables share the width as their columns need it, each with
    // room for an upright scroll bar: a font a few pixels wider (Windows
    // draws the same font so) would otherwise make the wrong answers scroll
    // sideways on a 1280 x 720 screen while the levels leave room unused.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // For example, a levels table 400 wide and a wrong-answers table 600 wide, with a 17-pixel
    // bar, share the width 417 to 617.
    grid_->setColumnStretch(0, levels_->horizontalHeader()->length() + bar);
    grid_->setColumnStretch(1, wrong_->horizontalHeader()->length() + bar);
    // The label fonts just changed, so each chart's day labels are fitted again.
    FitCharts();
}

void PupilPage::FitCharts()
{
    for (QChartView* view : {share_, seconds_, mistakes_})
        FitDayLabels(view->chart(), view->width(), textPixels_ * 4 / 5);
}

void PupilPage::resizeEvent(QResizeEvent* event)
{
    // The layout has given the views their new sizes by now.
    QWidget::resizeEvent(event);
    // Runs after the base handler so that the widths FitCharts reads are the new ones.
    FitCharts();
}

}  // namespace mirute
