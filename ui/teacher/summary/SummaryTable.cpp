/*
 * Builds the read-only tables of the summary window, fills them with text cells that sort by key,
 * number or text, and turns a table back into HTML for printing. MakeTable sets up the widget and
 * Fill puts SortingItem cells in it. HtmlTable then reads the cells back in whatever order the
 * user's sorting left them, so a printed table follows the one on screen.
 */
#include "ui/teacher/summary/SummaryTable.h"

#include <QHeaderView>
#include <algorithm>
#include <optional>

namespace mirute {
namespace {

// A text cell whose ordering the table's header-click sorting uses; its rule is spelled out in
// SummaryTable.h beside Fill.
class SortingItem : public QTableWidgetItem {
public:
    explicit SortingItem(const std::string& text) : QTableWidgetItem(QString::fromStdString(text))
    {
        // Cells that parse as numbers are right-aligned so that their digits line up; empty cells
        // and words keep the default alignment.
        if (Number(this->text())) setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    // Examples: "9" < "10" is true by number, where text order would say false; "" < "3" is true,
    // because an empty cell sorts below any number; "abc" against "3" falls to text order, since
    // only one of the two is numeric.
    bool operator<(const QTableWidgetItem& other) const override
    {
        const QVariant key = data(SortKeyRole), otherKey = other.data(SortKeyRole);
        if (key.isValid() && otherKey.isValid()) return key.toLongLong() < otherKey.toLongLong();
        const std::optional<double> mine = Number(text()), theirs = Number(other.text());
        const bool mineNumeric = mine || text().isEmpty(), theirsNumeric = theirs || other.text().isEmpty();
        if (mineNumeric && theirsNumeric) {
            // Here at least one side is empty: the result is true only when this cell is empty and
            // the other holds a number, so two empty cells compare equal.
            if (!mine || !theirs) return !mine && theirs;
            return *mine < *theirs;
        }
        return text() < other.text();
    }

private:
    static std::optional<double> Number(const QString& text)
    {
        bool ok = false;
        const double value = text.toDouble(&ok);
        return ok ? std::optional<double>(value) : std::nullopt;
    }
};

}  // namespace

QTableWidget* MakeTable(QWidget* parent, const QString& name)
{
    auto* table = new QTableWidget(parent);
    table->setObjectName(name);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->setVisible(false);
    return table;
}

void Fill(QTableWidget* table, const TableRow& header, const std::vector<TableRow>& rows)
{
    // Sorting is switched off while cells go in, because QTableWidget would otherwise move a row
    // as soon as one of its cells is set, scattering the later cells of that row; the earlier
    // setting comes back at the end.
    const bool sorting = table->isSortingEnabled();
    table->setSortingEnabled(false);
    table->clear();
    table->setColumnCount(static_cast<int>(header.size()));
    table->setRowCount(static_cast<int>(rows.size()));
    QStringList labels;
    for (const std::string& label : header) labels << QString::fromStdString(label);
    table->setHorizontalHeaderLabels(labels);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        // A row shorter than the header leaves its last cells without an item; a longer one is cut
        // off, since the column count comes from the header alone.
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) table->setItem(r, c, new SortingItem(rows[r][c]));
    }
    table->setSortingEnabled(sorting);
}

QString HtmlTable(const QTableWidget* table, int firstRow, int rowCount)
{
    // A negative rowCount means every row from firstRow on. Example: with 45 rows, firstRow 20 and
    // rowCount 20, end = min(45, 40) = 40, so rows 20 to 39 are written.
    const int end = rowCount < 0 ? table->rowCount() : std::min(table->rowCount(), firstRow + rowCount);
    QString html = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>";
    for (int c = 0; c < table->columnCount(); ++c)
        html += "<th>" + table->horizontalHeaderItem(c)->text().toHtmlEscaped() + "</th>";
    html += "</tr>";
    for (int r = firstRow; r < end; ++r) {
        html += "<tr>";
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem* item = table->item(r, c);
            // A cell that has no item is written as an empty <td>, so every row keeps the same
            // number of columns.
            html += "<td>" + (item != nullptr ? item->text().toHtmlEscaped() : QString()) + "</td>";
        }
        html += "</tr>";
    }
    return html + "</table>";
}

}  // namespace mirute
