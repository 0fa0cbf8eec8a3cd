#include "ui/summary/ClassPage.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <algorithm>

#include "records/summary/Stuck.h"
#include "records/summary/SummaryTables.h"
#include "ui/summary/SummaryCharts.h"
#include "ui/summary/SummaryDays.h"
#include "ui/summary/SummaryTable.h"

namespace mirute {
namespace {

constexpr int NameRole = Qt::UserRole;
// The widest a flag's line grows, in characters.
constexpr int FlagLineCharacters = 13;

}  // namespace

ClassPage::ClassPage(QWidget* parent) : QWidget(parent)
{
    heading_ = new QLabel(QString::fromUtf8("見出しを押すと、その列で並べかえます。"), this);
    sortByFlag_ = new QPushButton(QString::fromUtf8("つまずき順"), this);
    sortByFlag_->setObjectName("SortByFlag");
    sortByFlag_->setAutoDefault(false);
    table_ = MakeTable(this, "Pupils");
    table_->setSortingEnabled(true);
    classMistakes_ = MakeChartView(MistakeMixChart({}, false), this, "ClassMistakes");

    auto* top = new QHBoxLayout;
    top->addWidget(heading_, 1);
    top->addWidget(sortByFlag_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(table_, 3);
    layout->addWidget(classMistakes_, 2);

    connect(sortByFlag_, &QPushButton::clicked, this, [this] { SortByFlag(); });
    connect(table_, &QTableWidget::itemSelectionChanged, this, [this] {
        const QList<QTableWidgetItem*> chosen = table_->selectedItems();
        if (!chosen.isEmpty() && pupilChosen) pupilChosen(NameAt(chosen.front()->row()));
    });
    connect(table_, &QTableWidget::cellActivated, this, [this](int row, int) {
        if (pupilOpened) pupilOpened(NameAt(row));
    });
}

TableRow ClassPage::Row(const std::string& name, const PupilSummary& pupil)
{
    TableRow row = PupilRow(name, pupil);
    const auto flag = FindStuck(pupil);
    row.push_back(flag ? StuckWords(*flag) : "");
    return row;
}

TableRow ClassPage::Header()
{
    TableRow header = PupilsHeader();
    for (const char* extra : {"つまずき", "正解率", "内訳"}) header.push_back(extra);
    return header;
}

int ClassPage::FlagColumn() const
{
    return static_cast<int>(PupilsHeader().size());
}

void ClassPage::Show(const ClassSummary& summary, const QDate& today)
{
    const TableRow header = Header();
    std::vector<TableRow> rows;
    for (const auto& [name, pupil] : summary) {
        rows.push_back(Row(name, pupil));
        rows.back().resize(header.size());   // the charts' cells
    }
    // Sorted only once every row has its name and charts: until then rows are
    // in the summary's order, so each finds its pupil.
    table_->setSortingEnabled(false);
    Fill(table_, header, rows);

    const QDate first = today.addDays(1 - TrendDays);
    int r = 0;
    for (const auto& [name, data] : summary) {
        // The name's bytes as read, which need not be valid UTF-8.
        table_->item(r, 0)->setData(NameRole, QByteArray::fromStdString(name));
        QTableWidgetItem* flag = table_->item(r, FlagColumn());
        flag->setToolTip(flag->text());
        auto* trend = MakeChartView(ShareTrendChart(data.Days, first, today), table_, "Trend");
        table_->setCellWidget(r, TrendColumn(), trend);
        auto* mix = MakeChartView(MistakeMixChart({{QString(), data.All.Mistakes}}, true), table_, "Mix");
        table_->setCellWidget(r, MixColumn(), mix);
        ++r;
    }

    QChart* old = classMistakes_->chart();
    classMistakes_->setChart(ClassMistakesChart(summary, today));
    delete old;
    SetTextPixels(textPixels_);
    table_->setSortingEnabled(true);
    table_->sortItems(0, Qt::AscendingOrder);
}

void ClassPage::SetTextPixels(int pixels)
{
    textPixels_ = pixels;
    SetChartTextPixels(classMistakes_->chart(), pixels);
    SizeRows();
}

void ClassPage::SizeRows()
{
    // A little smaller than the window's text, so that a class's numbers,
    // flags and charts fit the width of a 1280 x 720 screen.
    QFont small = font();
    small.setPixelSize(std::max(1, textPixels_ * 17 / 20));
    table_->setFont(small);
    table_->horizontalHeader()->setFont(small);
    // Two lines, for a flag with more than one reason.
    const int rowHeight = small.pixelSize() * 5 / 2;
    table_->verticalHeader()->setMinimumSectionSize(1);
    table_->verticalHeader()->setDefaultSectionSize(rowHeight);
    for (int r = 0; r < table_->rowCount(); ++r) table_->setRowHeight(r, rowHeight);
    table_->resizeColumnsToContents();
    // Each column as wide as its header with the sort arrow, or its widest
    // cell; a flag's words wrap; the charts share what is left.
    QHeaderView* header = table_->horizontalHeader();
    header->setMinimumSectionSize(small.pixelSize() * 2);
    table_->setColumnWidth(FlagColumn(), std::min(table_->columnWidth(FlagColumn()), small.pixelSize() * FlagLineCharacters));
    for (int c : {TrendColumn(), MixColumn()}) header->setSectionResizeMode(c, QHeaderView::Stretch);
}

void ClassPage::SortByFlag()
{
    table_->sortItems(FlagColumn(), Qt::DescendingOrder);
}

std::string ClassPage::NameAt(int row) const
{
    const QTableWidgetItem* item = table_->item(row, 0);
    return item != nullptr ? item->data(NameRole).toByteArray().toStdString() : std::string();
}

QChart* ClassPage::ChartAt(int row, int column) const
{
    auto* view = qobject_cast<QChartView*>(table_->cellWidget(row, column));
    return view != nullptr ? view->chart() : nullptr;
}

}  // namespace mirute
