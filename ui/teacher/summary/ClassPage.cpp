#include "ui/teacher/summary/ClassPage.h"

#include <QCollator>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "records/PupilNumbers.h"
#include "records/summary/Stuck.h"
#include "records/summary/SummaryTables.h"
#include "ui/teacher/summary/SummaryCharts.h"
#include "ui/teacher/summary/SummaryDays.h"
#include "ui/teacher/summary/SummaryTable.h"
#include "ui/teacher/summary/SummaryWords.h"

namespace mirute {
namespace {

constexpr int NameRole = Qt::UserRole;
// The widest a flag's line grows, in characters; a longer flag wraps and
// its row grows.
constexpr int FlagLineCharacters = 11;

}  // namespace

ClassPage::ClassPage(QWidget* parent) : QWidget(parent)
{
    heading_ = new QLabel(QString::fromUtf8("見出しを押すと、その列で並べかえます。"), this);
    // On a small screen the hint wraps rather than widening the window.
    heading_->setWordWrap(true);
    sortByFlag_ = new QPushButton(QString::fromUtf8("つまずき順"), this);
    sortByFlag_->setObjectName("SortByFlag");
    sortByFlag_->setAutoDefault(false);
    hideNames_ = new QPushButton(QString::fromUtf8("名前をかくす"), this);
    hideNames_->setObjectName("HideNames");
    hideNames_->setCheckable(true);
    hideNames_->setAutoDefault(false);
    table_ = MakeTable(this, "Pupils");
    table_->setSortingEnabled(true);
    classMistakes_ = MakeChartView(MistakeMixChart({}, false), this, "ClassMistakes");

    auto* top = new QHBoxLayout;
    top->addWidget(heading_, 1);
    top->addWidget(hideNames_);
    top->addWidget(sortByFlag_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(table_, 4);
    layout->addWidget(classMistakes_, 1);

    connect(sortByFlag_, &QPushButton::clicked, this, [this] { SortByFlag(); });
    connect(hideNames_, &QPushButton::toggled, this, [this](bool hidden) { SetNamesHidden(hidden); });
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
    return TeacherRow(PupilsHeader(), PupilRow(name, pupil), pupil.All);
}

TableRow ClassPage::Header()
{
    TableRow header = TwoLineHeads(TeacherHeader(PupilsHeader()));
    for (const char* extra : {"4週の\n正解", "まちがい\nの種類"}) header.push_back(extra);
    return header;
}

int ClassPage::FlagColumn() const
{
    return static_cast<int>(PupilsHeader().size()) - 1;
}

int ClassPage::MostMistakeColumn()
{
    const TableRow header = PupilsHeader();
    return static_cast<int>(std::find(header.begin(), header.end(), "多いまちがい") - header.begin());
}

long ClassPage::FlagSortKey(const PupilSummary& pupil)
{
    const auto flag = FindStuck(pupil);
    long shareTenths = 1000;
    if (flag) {
        shareTenths = flag->FirstTryTenths;
    } else if (const long finished = pupil.All.Finished(); finished > 0) {
        shareTenths = pupil.All.Marks[static_cast<size_t>(QuestionMark::Right)] * 1000 / finished;
    }
    // Sorted high to low: the rank first, then the lower share.
    return StuckRank(flag) * 10000L + (1000 - shareTenths);
}

std::vector<std::string> ClassPage::NamesInJapaneseOrder(const ClassSummary& summary)
{
    QCollator collator{QLocale(QLocale::Japanese, QLocale::Japan)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<std::string> names;
    for (const auto& entry : summary) names.push_back(entry.first);
    std::stable_sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
        return collator.compare(Utf8(a), Utf8(b)) < 0;
    });
    return names;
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

    nameOrder_.clear();
    for (const std::string& name : NamesInJapaneseOrder(summary))
        nameOrder_.emplace(name, static_cast<int>(nameOrder_.size()) + 1);
    // Every pupil has a number, so no name ever shows while names are
    // hidden: without the files' sign-ins, all in the order of the day.
    if (std::any_of(summary.begin(), summary.end(), [this](const auto& pupil) { return !numbers_.contains(pupil.first); })) {
        FirstSignIns none;
        for (const auto& entry : summary) none[entry.first] = std::nullopt;
        numbers_ = HiddenNumbers(none, today.toString(Qt::ISODate).toStdString());
    }

    const QDate first = today.addDays(1 - TrendDays);
    int r = 0;
    for (const auto& [name, data] : summary) {
        // The name's bytes as read, which need not be valid UTF-8.
        table_->item(r, 0)->setData(NameRole, QByteArray::fromStdString(name));
        table_->item(r, FlagColumn())->setData(SortKeyRole, static_cast<qlonglong>(FlagSortKey(data)));
        auto* trend = MakeChartView(ShareTrendChart(data.Days, first, today), table_, "Trend");
        table_->setCellWidget(r, TrendColumn(), trend);
        auto* mix = MakeChartView(MistakeMixChart({{QString(), data.All.Mistakes}}, true), table_, "Mix");
        table_->setCellWidget(r, MixColumn(), mix);
        ++r;
    }

    QChart* old = classMistakes_->chart();
    classMistakes_->setChart(ClassMistakesChart(summary, today));
    delete old;
    SetNamesHidden(namesHidden_);
    // The new chart's text at the page's size, as the one it replaces had.
    SetTextPixels(textPixels_);
    table_->setSortingEnabled(true);
    table_->sortItems(0, Qt::AscendingOrder);
}

void ClassPage::SetHiddenNumbers(std::map<std::string, int> numbers)
{
    numbers_ = std::move(numbers);
}

QString ClassPage::ShownName(const std::string& name) const
{
    const auto number = numbers_.find(name);
    if (!namesHidden_ || number == numbers_.end()) return Utf8(name);
    return QString::fromStdString(HiddenName(number->second));
}

void ClassPage::SetNamesHidden(bool hidden)
{
    namesHidden_ = hidden;
    if (hideNames_->isChecked() != hidden) hideNames_->setChecked(hidden);
    hideNames_->setText(QString::fromUtf8(hidden ? "名前を出す" : "名前をかくす"));
    // No row moves while the names change; then the table sorts again by
    // its column, the names' column by what it now shows.
    const bool sorting = table_->isSortingEnabled();
    table_->setSortingEnabled(false);
    for (int r = 0; r < table_->rowCount(); ++r) {
        if (QTableWidgetItem* item = table_->item(r, 0)) item->setText(ShownName(NameAt(r)));
    }
    SetNameSortKeys();
    table_->setSortingEnabled(sorting);
    // The flags' order would tell the flags: by the numbers instead.
    sortByFlag_->setEnabled(!hidden);
    if (hidden && sorting && table_->horizontalHeader()->sortIndicatorSection() == FlagColumn())
        table_->sortItems(0, Qt::AscendingOrder);
    // Nor a pupil's kind of mistake, in words or as a chart.
    for (int column : {FlagColumn(), MostMistakeColumn(), MixColumn()}) table_->setColumnHidden(column, hidden);
    SizeRows();
}

void ClassPage::SetNameSortKeys()
{
    const std::map<std::string, int>& keys = namesHidden_ ? numbers_ : nameOrder_;
    for (int r = 0; r < table_->rowCount(); ++r) {
        QTableWidgetItem* item = table_->item(r, 0);
        if (item == nullptr) continue;
        const auto key = keys.find(NameAt(r));
        item->setData(SortKeyRole, static_cast<qlonglong>(key != keys.end() ? key->second : 0));
    }
}

void ClassPage::SetTextPixels(int pixels)
{
    textPixels_ = pixels;
    SetChartTextPixels(classMistakes_->chart(), pixels);
    // Room for its title, two named bars and the legend.
    classMistakes_->setMinimumHeight(pixels * 19 / 2);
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
    // One line a row, so that most of a class fits the screen; a row whose
    // flag wraps grows to show it whole.
    const int rowHeight = small.pixelSize() * 8 / 5;
    table_->setWordWrap(true);
    table_->setTextElideMode(Qt::ElideNone);
    table_->verticalHeader()->setMinimumSectionSize(1);
    table_->verticalHeader()->setDefaultSectionSize(rowHeight);
    table_->resizeColumnsToContents();
    // Each column as wide as its header with the sort arrow, or its widest
    // cell; a flag's words wrap; the charts share what is left.
    QHeaderView* header = table_->horizontalHeader();
    header->setMinimumSectionSize(small.pixelSize() * 2);
    const int flagWidth = small.pixelSize() * FlagLineCharacters;
    table_->setColumnWidth(FlagColumn(), std::min(table_->columnWidth(FlagColumn()), flagWidth));
    for (int c : {TrendColumn(), MixColumn()}) header->setSectionResizeMode(c, QHeaderView::Stretch);
    const QFontMetrics metrics(small);
    for (int r = 0; r < table_->rowCount(); ++r) {
        const QTableWidgetItem* flag = table_->item(r, FlagColumn());
        int lines = 1;
        if (flag != nullptr && !namesHidden_) {
            const QRect needed = metrics.boundingRect(QRect(0, 0, table_->columnWidth(FlagColumn()) - 8, 10000),
                                                      Qt::TextWordWrap, flag->text());
            lines = std::max(1, static_cast<int>(std::lround(needed.height() / double(metrics.lineSpacing()))));
        }
        table_->setRowHeight(r, rowHeight + (lines - 1) * metrics.lineSpacing());
    }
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
