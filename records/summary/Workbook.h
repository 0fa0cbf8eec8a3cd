#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "records/summary/SummaryTables.h"

namespace mirute {

// One sheet of a workbook: the CSV table's header row and rows.
struct WorkbookSheet {
    std::string Name;
    TableRow Header;
    std::vector<TableRow> Rows;
};

// Writes an Excel workbook (.xlsx), one sheet per table: the header row
// bold and frozen, each column as wide as its text. Counts and shares are
// numbers, 日付 a date; every other cell is text exactly as in the table,
// so a typed answer ".6" or "2.50" stays as typed and no cell is ever run
// as a formula. False when the file cannot be written.
bool WriteWorkbook(const std::filesystem::path& path, const std::vector<WorkbookSheet>& sheets);

// The four tables of mirute-summary (pupils, levels, days, wrong answers)
// of the record files in the folders, as sheets.
std::vector<WorkbookSheet> SummarySheets(const std::vector<std::filesystem::path>& folders);

}  // namespace mirute
