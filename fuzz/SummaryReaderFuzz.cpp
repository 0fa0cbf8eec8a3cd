// A record file as the teacher's summary reads it: any bytes, torn or
// edited lines included. Properties:
// - no crash, nothing read past the file's bytes;
// - the counts add up: one file, no more skipped lines than lines;
// - each pupil's totals over its levels equal its totals over all, every
//   finished question has its seconds, and every mistake counted reached
//   the wrong-answer sink, with valid UTF-8 texts and a known level;
// - every table cell, written as CSV, is guarded against formulas and
//   reads back, by an independent CSV reader, as the guarded cell.
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "records/Cp932.h"
#include "records/summary/Csv.h"
#include "records/summary/SummaryReader.h"
#include "records/summary/SummaryTables.h"

namespace mirute {
namespace {

long Sum(const auto& counts) { return std::accumulate(counts.begin(), counts.end(), 0L); }

// Reads one CSV line (cells joined by commas, ended by CR LF) back into
// its cells.
std::vector<std::string> ReadCsvLine(std::string_view line)
{
    FUZZ_CHECK(line.ends_with("\r\n"));
    line.remove_suffix(2);
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                cells.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
                FUZZ_CHECK(i + 1 == line.size() || line[i + 1] == ',');
            } else {
                cells.back() += c;
            }
        } else if (c == ',') {
            cells.emplace_back();
        } else if (c == '"' && cells.back().empty()) {
            quoted = true;
        } else {
            FUZZ_CHECK(c != '"' && c != '\r' && c != '\n');
            cells.back() += c;
        }
    }
    FUZZ_CHECK(!quoted);
    return cells;
}

std::string Guarded(const std::string& cell)
{
    if (!cell.empty() && std::string_view("=+-@").find(cell[0]) != std::string_view::npos) return "'" + cell;
    return cell;
}

void CheckRows(const TableRow& header, const std::vector<TableRow>& rows)
{
    for (const TableRow& row : rows) {
        FUZZ_CHECK(row.size() == header.size());
        const std::vector<std::string> back = ReadCsvLine(CsvLine(row));
        FUZZ_CHECK(back.size() == row.size());
        for (size_t i = 0; i < row.size(); ++i) FUZZ_CHECK(back[i] == Guarded(row[i]));
    }
}

bool KnownLevel(int level) { return (level >= 1 && level <= 6) || level == 8 || level == 9 || level == 10; }

}  // namespace
}  // namespace mirute

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace mirute;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    long sunk = 0;
    std::vector<TableRow> mistakeRows;
    SummaryReader reader([&](const WrongAnswer& wrong) {
        // Wrong answers of review sets are listed but not counted as mistakes.
        if (!wrong.InReview) ++sunk;
        FUZZ_CHECK(wrong.Day == "2024-06-13");
        FUZZ_CHECK(KnownLevel(wrong.Level));
        FUZZ_CHECK(IsValidUtf8(wrong.Pupil) && IsValidUtf8(wrong.Problem) && IsValidUtf8(wrong.Typed));
        mistakeRows.push_back(MistakeRow(wrong));
    });
    const std::vector<std::string_view> pupils = reader.ReadRecordBytes(bytes, "A.REC", "2024-06-13");

    const ReadCounts& counts = reader.Counts();
    FUZZ_CHECK(counts.Files == 1);
    FUZZ_CHECK(counts.Skipped >= 0 && counts.Skipped <= counts.Lines);
    FUZZ_CHECK(static_cast<size_t>(counts.Lines) <= size);

    const ClassSummary& summary = reader.Summary();
    for (std::string_view pupil : pupils) FUZZ_CHECK(summary.count(std::string(pupil)) == 1);

    long mistakes = 0;
    for (const auto& [name, pupil] : summary) {
        FUZZ_CHECK(IsValidUtf8(name));
        FUZZ_CHECK(pupil.Files == 1);
        const Totals& all = pupil.All;
        FUZZ_CHECK(all.Seconds.Count() == all.Finished());
        Totals byLevel;
        for (const auto& [level, totals] : pupil.Levels) {
            FUZZ_CHECK(KnownLevel(level));
            for (int m = 0; m < QuestionMarks; ++m) byLevel.Marks[m] += totals.Marks[m];
            for (int k = 0; k < MistakeKinds; ++k) byLevel.Mistakes[k] += totals.Mistakes[k];
            byLevel.Reviewed += totals.Reviewed;
        }
        FUZZ_CHECK(byLevel.Marks == all.Marks);
        FUZZ_CHECK(byLevel.Mistakes == all.Mistakes);
        FUZZ_CHECK(byLevel.Reviewed == all.Reviewed);
        // One file of one day: that day's totals are the pupil's.
        FUZZ_CHECK(pupil.Days.size() <= 1);
        for (const auto& [day, totals] : pupil.Days) {
            FUZZ_CHECK(day == "2024-06-13");
            FUZZ_CHECK(totals.Marks == all.Marks && totals.Mistakes == all.Mistakes && totals.Reviewed == all.Reviewed);
        }
        mistakes += Sum(all.Mistakes);
    }
    FUZZ_CHECK(mistakes == sunk);

    CheckRows(PupilsHeader(), PupilsRows(summary));
    CheckRows(LevelsHeader(), LevelsRows(summary));
    CheckRows(DaysHeader(), DaysRows(summary));
    CheckRows(MistakesHeader(), mistakeRows);
    return 0;
}
