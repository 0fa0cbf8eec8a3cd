#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace mirute {

// The byte-order mark that starts a CSV file, so a spreadsheet reads it as
// UTF-8.
constexpr std::string_view CsvByteOrderMark = "\xEF\xBB\xBF";

// One cell: a text starting with "=", "+", "-" or "@" gets a leading
// apostrophe so no spreadsheet runs it as a formula; a cell holding a
// comma, a quote or a line break is quoted, its quotes doubled.
std::string CsvCell(std::string_view text);

// The cells joined by commas, ended by CR LF.
std::string CsvLine(const std::vector<std::string>& cells);

// A whole CSV text: the byte-order mark, the header row and the rows.
std::string CsvText(const std::vector<std::string>& header, const std::vector<std::vector<std::string>>& rows);

}  // namespace mirute
