/*
 * Writes tables as the sheets of an .xlsx file through libxlsxwriter, and builds the four summary
 * tables from record folders. SummarySheets reads the folders once, in reading order. During that
 * read the reader's sink collects wrong-answer rows while the reader fills the class summary,
 * which then yields the pupils, levels and days sheets. WriteWorkbook writes each sheet's header
 * in bold, then every cell with a type chosen from its column's head. It tracks each column's
 * display width and sizes the column at the end.
 */
#include "records/summary/Workbook.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <set>

#include "records/Utf8Path.h"
#include "records/summary/SummariseFolders.h"

namespace mirute {
namespace {

enum class CellKind { Text, Number, Date };

// A column's kind goes by its head text in the window's wording; any head not listed is written as
// text.
CellKind KindOfColumn(const std::string& head)
{
    static const std::set<std::string> Numbers = {"学習した回数", "問題数",         "○",          "△",
                                                  "×",            "やりかけ",       "1回目で正解(%)", "1問の時間(秒)",
                                                  "なおし",       "レベル"};
    if (head == "日付") return CellKind::Date;
    return Numbers.contains(head) ? CellKind::Number : CellKind::Text;
}

// Columns as a spreadsheet counts them: a wide (East Asian) character
// takes two.
double DisplayWidth(const std::string& text)
{
    double width = 0;
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The sequence length comes from the UTF-8 lead byte, and a 3- or 4-byte character counts
        // as two columns. So "名前" is 4 wide and "12" is 2.
        const size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        // Halfwidth katakana (EF BD A1 to EF BE 9F) are narrow.
        const bool halfwidth = length == 3 && byte == 0xEF && (static_cast<unsigned char>(text[i + 1]) & 0xFE) == 0xBC;
        width += length >= 3 && !halfwidth ? 2 : 1;
        i += length;
    }
    return width;
}

bool WriteCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const std::string& text, CellKind kind,
               lxw_format* dateFormat)
{
    // An empty cell writes nothing and is no failure, so an absent rate or median leaves a blank
    // cell.
    if (text.empty()) return true;
    if (kind == CellKind::Number) {
        char* end = nullptr;
        // Only text that strtod reads to its very end becomes a number: "66.7" does, while text
        // with anything after the number falls through and is written as a string.
        const double value = std::strtod(text.c_str(), &end);
        if (end != nullptr && *end == '\0') return worksheet_write_number(sheet, row, column, value, nullptr) == LXW_NO_ERROR;
    }
    // A date-column cell not in the ten-character YYYY-MM-DD shape is written as plain text.
    if (kind == CellKind::Date && text.size() == 10 && text[4] == '-' && text[7] == '-') {
        lxw_datetime date{};
        // The three parts are read as integers into a date-only value, which dateFormat shows as
        // yyyy-mm-dd.
        date.year = std::atoi(text.substr(0, 4).c_str());
        date.month = std::atoi(text.substr(5, 2).c_str());
        date.day = std::atoi(text.substr(8, 2).c_str());
        return worksheet_write_datetime(sheet, row, column, &date, dateFormat) == LXW_NO_ERROR;
    }
    return worksheet_write_string(sheet, row, column, text.c_str(), nullptr) == LXW_NO_ERROR;
}

}  // namespace

bool WriteWorkbook(const std::filesystem::path& path, const std::vector<WorkbookSheet>& sheets)
{
    // libxlsxwriter takes the name as UTF-8 on every system.
    lxw_workbook* book = workbook_new(Utf8FromPath(path).c_str());
    if (book == nullptr) return false;
    // Both formats belong to the book and are shared by every sheet.
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    lxw_format* dateFormat = workbook_add_format(book);
    format_set_num_format(dateFormat, "yyyy-mm-dd");
    bool written = true;
    for (const WorkbookSheet& table : sheets) {
        lxw_worksheet* sheet = workbook_add_worksheet(book, table.Name.c_str());
        // A sheet the library refuses makes the result false, but the remaining sheets are still
        // written.
        if (sheet == nullptr) {
            written = false;
            continue;
        }
        std::vector<double> widths(table.Header.size(), 0);
        std::vector<CellKind> kinds;
        for (size_t c = 0; c < table.Header.size(); ++c) {
            kinds.push_back(KindOfColumn(table.Header[c]));
            written &= worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), table.Header[c].c_str(), bold) == LXW_NO_ERROR;
            widths[c] = DisplayWidth(table.Header[c]);
        }
        for (size_t r = 0; r < table.Rows.size(); ++r) {
            const TableRow& row = table.Rows[r];
            // Cells beyond the header's width are not written, since no column kind exists for
            // them.
            for (size_t c = 0; c < row.size() && c < kinds.size(); ++c) {
                written &= WriteCell(sheet, static_cast<lxw_row_t>(r + 1), static_cast<lxw_col_t>(c), row[c], kinds[c], dateFormat);
                // A date cell always shows ten characters, whatever its text, so its width is
                // fixed at 10.
                widths[c] = std::max(widths[c], kinds[c] == CellKind::Date ? 10.0 : DisplayWidth(row[c]));
            }
        }
        worksheet_freeze_panes(sheet, 1, 0);
        // Each column gets two columns of padding, capped at 60 so that a long problem or file
        // name cannot make a column huge.
        for (size_t c = 0; c < widths.size(); ++c)
            worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), std::min(widths[c] + 2, 60.0), nullptr);
    }
    // Closing writes the file; the result is false if that fails or if any earlier write failed.
    return workbook_close(book) == LXW_NO_ERROR && written;
}

std::vector<WorkbookSheet> SummarySheets(const std::vector<std::filesystem::path>& folders)
{
    std::vector<TableRow> mistakes;
    // The window's words: a workbook has no old sheets that count on the CSV's.
    constexpr Wording Words = Wording::Window;
    // The sink runs during reading, so the mistake rows come in reading order, because the third
    // argument is true.
    SummaryReader reader([&](const WrongAnswer& wrong) { mistakes.push_back(MistakeRow(wrong, Words)); });
    SummariseFolders(folders, reader, true);
    // The summary is complete only once SummariseFolders has returned, so the other sheets are
    // built after it.
    const ClassSummary& summary = reader.Summary();
    return {{"名前ごと", PupilsHeader(Words), PupilsRows(summary, Words)},
            {"レベルごと", LevelsHeader(Words), LevelsRows(summary, Words)},
            {"日ごと", DaysHeader(Words), DaysRows(summary, Words)},
            {"まちがえた答え", MistakesHeader(Words), std::move(mistakes)}};
}

}  // namespace mirute
