/*
 * Builds CSV text from the inside out: CsvText puts the byte-order mark first and calls CsvLine
 * for the header and each row, and CsvLine escapes each cell through CsvCell.
 */
#include "records/summary/Csv.h"

namespace mirute {

std::string CsvCell(std::string_view text)
{
    std::string cell;
    // The apostrophe goes in before the quoting test, so -1,5 becomes '-1,5 and is then quoted
    // whole.
    if (!text.empty() && (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@')) cell += '\'';
    cell += text;
    if (cell.find_first_of(",\"\r\n") == std::string::npos) return cell;

    std::string quoted = "\"";
    for (char c : cell) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string CsvLine(const std::vector<std::string>& cells)
{
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) line += ',';
        line += CsvCell(cells[i]);
    }
    line += "\r\n";
    return line;
}

std::string CsvText(const std::vector<std::string>& header, const std::vector<std::vector<std::string>>& rows)
{
    std::string text(CsvByteOrderMark);
    text += CsvLine(header);
    for (const auto& row : rows) text += CsvLine(row);
    return text;
}

}  // namespace mirute
