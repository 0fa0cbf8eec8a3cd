/*
 * Shows one pupil on screen: a heading with the name and the flag, two charts of the latest days,
 * a levels table and the wrong answers. The constructor builds empty widgets. Show fills them and
 * then calls SetTextPixels with the last size set, so new charts and rows get the current fonts
 * and column widths.
 */
#include "ui/summary/PupilPage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <algorithm>

#include "records/summary/Stuck.h"
#include "ui/summary/SummaryCharts.h"
#include "ui/summary/SummaryDays.h"
#include "ui/summary/SummaryTable.h"

namespace mirute {
namespace {

// Giving the view a new chart releases the old one, so the old chart is deleted here. Deleting it
// before setChart would leave the view showing a freed chart.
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
    flag_ = new QLabel(this);
    flag_->setObjectName("PupilFlag");
    flag_->setStyleSheet("color: #B00000;");
    days_ = MakeChartView(PupilDaysChart({}), this, "PupilDays");
    mistakes_ = MakeChartView(PupilMistakesChart({}), this, "PupilMistakes");
    levelsTitle_ = new QLabel(QString::fromUtf8("レベルごと"), this);
    wrongTitle_ = new QLabel(QString::fromUtf8("まちがえた答え"), this);
    levels_ = MakeTable(this, "Levels");
    wrong_ = MakeTable(this, "WrongAnswers");

    auto* heading = new QHBoxLayout;
    heading->addWidget(title_);
    heading->addSpacing(20);
    heading->addWidget(flag_, 1);
    auto* grid = new QGridLayout;
    grid->addWidget(days_, 0, 0);
    grid->addWidget(mistakes_, 0, 1);
    grid->addWidget(levelsTitle_, 1, 0);
    grid->addWidget(wrongTitle_, 1, 1);
    grid->addWidget(levels_, 2, 0);
    grid->addWidget(wrong_, 2, 1);
    // The charts take three parts of the height and the tables two, and both columns share the
    // width equally.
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
    TableRow header = MistakesHeader();
    // Drops the engine's first column (the name). The file's name then comes first, and its title
    // is replaced by the day.
    header.erase(header.begin());
    header.front() = "日";
    return header;
}

TableRow PupilPage::WrongAnswerRow(const WrongAnswer& wrong)
{
    TableRow row = MistakeRow(wrong);
    row.erase(row.begin());
    const QDate day = DayOfText(std::string(wrong.Day));
    // If DayOfText cannot read the day, the cell is left empty; otherwise 7 March shows as 3/7.
    row.front() = day.isValid() ? day.toString("M/d").toStdString() : "";
    return row;
}

void PupilPage::Show(const std::string& name, const PupilSummary& pupil, const std::vector<TableRow>& wrongRows)
{
    title_->setText(QString::fromStdString(name));
    const auto flag = FindStuck(pupil);
    flag_->setText(flag ? QString::fromUtf8("つまずき：") + QString::fromStdString(StuckWords(*flag)) : QString());

    // Both charts use the same latest days, at most ChartDays (20), so their days line up.
    const auto days = LatestDays(pupil.Days, ChartDays);
    ReplaceChart(days_, PupilDaysChart(days));
    ReplaceChart(mistakes_, PupilMistakesChart(days));

    TableRow levelsHeader = LevelsHeader();
    // The first column is dropped here as well.
    levelsHeader.erase(levelsHeader.begin());
    Fill(levels_, levelsHeader, LevelRowsOf(pupil));
    Fill(wrong_, WrongAnswersHeader(), wrongRows);
    SetTextPixels(textPixels_);
}

void PupilPage::SetTextPixels(int pixels)
{
    textPixels_ = pixels;
    QFont big = font();
    // With 20 pixels the heading is 30 and bold, the chart text 16, and the table text 17 with
    // rows 25 high. std::max keeps the table font at 1 pixel or more.
    big.setPixelSize(pixels * 3 / 2);
    big.setBold(true);
    title_->setFont(big);
    flag_->setFont(big);
    SetChartTextPixels(days_->chart(), pixels * 4 / 5);
    SetChartTextPixels(mistakes_->chart(), pixels * 4 / 5);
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
}

}  // namespace mirute
