#pragma once
#include <QString>
#include <QTableWidget>

#include "records/summary/SummaryTables.h"

namespace mirute {

// A cell holding a whole number in this role sorts by it, before its text.
constexpr int SortKeyRole = Qt::UserRole + 1;

// A table for reading: rows chosen whole, nothing editable, no row numbers.
QTableWidget* MakeTable(QWidget* parent, const QString& name);

// Puts a header and rows in a table, keeping its sorting on or off. Each
// cell sorts by its SortKeyRole when both cells have one, else by number
// when both cells hold one, an empty cell counting as
// lower than any number, and by text otherwise.
void Fill(QTableWidget* table, const TableRow& header, const std::vector<TableRow>& rows);

// The table as shown, in its present order, as an HTML table.
QString HtmlTable(const QTableWidget* table, int firstRow = 0, int rowCount = -1);

}  // namespace mirute
