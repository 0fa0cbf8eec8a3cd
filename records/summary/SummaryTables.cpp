/*
 * Turns a ClassSummary's per-pupil totals, and single WrongAnswer lines, into rows of text cells
 * for the pupils, levels, days and mistakes tables, and joins rows into CSV text through CsvText.
 * The pupils, levels and days headers are a few key columns followed by the shared TotalsHeader.
 * Their rows are the pupil name and the level or day, followed by TotalsCells. The Wording chooses
 * between the CSV's and the window's words: heads are rewritten by HeadsInWindowWords and mistake
 * kinds by KindName. ClassTotals and MostFrequentKind serve callers that need sums or the main
 * kind of mistake outside the tables.
 */
#include "records/summary/SummaryTables.h"

#include <array>
#include <map>

#include "records/summary/Csv.h"
#include "records/summary/LevelNames.h"
#include "records/summary/Stuck.h"

namespace mirute {
namespace {

std::string Tenths(long tenths)
{
    // Splits a count of tenths into its whole and decimal digits, so 667 gives "66.7" and 5 gives
    // "0.5".
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string FirstTryRate(const Totals& totals)
{
    const long finished = totals.Finished();
    // With no finished questions the cell stays empty, rather than dividing by zero.
    if (finished == 0) return "";
    // Worked example: 2 right of 3 finished gives (4000 + 3) / 6 = 667, shown as 66.7. Adding
    // finished before dividing by twice finished is what rounds a half up.
    const long right = totals.Marks[static_cast<size_t>(QuestionMark::Right)];
    // Tenths of a percent, a half rounded up.
    return Tenths((right * 2000 + finished) / (finished * 2));
}

std::string KindName(Mistake kind, Wording wording)
{
    // The CSV uses the short labels, and the window wording uses the words the window shows.
    return std::string(wording == Wording::Csv ? MistakeLabel(kind) : MistakeWords(kind));
}

std::string MostFrequentMistake(const Totals& totals, Wording wording)
{
    const std::optional<Mistake> kind = MostFrequentKind(totals, wording == Wording::Csv);
    return kind ? KindName(*kind, wording) : "";
}

TableRow Heads(TableRow header, Wording wording)
{
    // Only the Window wording rewrites heads; the CSV keeps every head exactly as given.
    return wording == Wording::Csv ? header : HeadsInWindowWords(std::move(header));
}

// Shared by the pupils, levels and days tables, so their columns from 問題数 on line up with the
// cells of TotalsCells.
const TableRow TotalsHeader = {"問題数", "○", "△", "×", "途中", "一回正解率", "秒中央値", "多いまちがい", "なおし"};

TableRow Joined(TableRow first, const TableRow& rest)
{
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

}  // namespace

TableRow HeadsInWindowWords(TableRow header)
{
    // Heads not in this map, such as 名前 or ○, pass through unchanged; the map is built once, on
    // first use.
    static const std::map<std::string, std::string, std::less<>> Words = {
        {"記録数", "学習した回数"}, {"途中", "やりかけ"},          {"一回正解率", "1回目で正解(%)"},
        {"秒中央値", "1問の時間(秒)"}, {"こたえ", "入れた答え"}};
    for (std::string& head : header) {
        if (const auto word = Words.find(head); word != Words.end()) head = word->second;
    }
    return header;
}

std::optional<Mistake> MostFrequentKind(const Totals& totals, bool csvKinds)
{
    std::array<long, MistakeKinds> counts{};
    for (int kind = 0; kind < MistakeKinds; ++kind) {
        // With csvKinds, each kind's count is added into the slot of the kind that CsvKind folds
        // it into, so two kinds the CSV treats as one compete as a single total.
        const Mistake counted = csvKinds ? CsvKind(static_cast<Mistake>(kind)) : static_cast<Mistake>(kind);
        counts[static_cast<size_t>(counted)] += totals.Mistakes[kind];
    }
    int best = -1;
    for (int kind = 0; kind < MistakeKinds; ++kind) {
        // The strict > keeps the earlier kind on a tie, and a kind with no mistakes is never
        // chosen, so all-zero counts give none.
        if (counts[kind] > 0 && (best < 0 || counts[kind] > counts[best])) best = kind;
    }
    if (best < 0) return std::nullopt;
    return static_cast<Mistake>(best);
}

TableRow TotalsCells(const Totals& totals, Wording wording)
{
    // An absent median leaves the 秒中央値 cell empty.
    const auto median = totals.Seconds.MedianTenths();
    return {std::to_string(totals.Finished()),
            std::to_string(totals.Marks[static_cast<size_t>(QuestionMark::Right)]),
            std::to_string(totals.Marks[static_cast<size_t>(QuestionMark::LaterRight)]),
            std::to_string(totals.Marks[static_cast<size_t>(QuestionMark::Wrong)]),
            std::to_string(totals.Marks[static_cast<size_t>(QuestionMark::Unfinished)]),
            FirstTryRate(totals),
            median ? Tenths(*median) : "",
            MostFrequentMistake(totals, wording),
            std::to_string(totals.Reviewed)};
}

TableRow PupilsHeader(Wording wording)
{
    TableRow header = Joined({"名前", "記録数"}, TotalsHeader);
    header.emplace_back("つまずき");
    return Heads(std::move(header), wording);
}

TableRow PupilRow(const std::string& name, const PupilSummary& pupil, Wording wording)
{
    TableRow row = Joined({name, std::to_string(pupil.Files)}, TotalsCells(pupil.All, wording));
    // The last cell stays empty when FindStuck finds no flag for the pupil.
    const auto flag = FindStuck(pupil);
    row.push_back(flag ? StuckWords(*flag) : "");
    return row;
}

std::vector<TableRow> PupilsRows(const ClassSummary& summary, Wording wording)
{
    std::vector<TableRow> rows;
    for (const auto& [name, pupil] : summary) rows.push_back(PupilRow(name, pupil, wording));
    return rows;
}

TableRow LevelsHeader(Wording wording)
{
    TableRow header = Joined({"名前", "レベル"}, TotalsHeader);
    header.emplace_back("レベル名");
    return Heads(std::move(header), wording);
}

std::vector<TableRow> LevelRowsOf(const PupilSummary& pupil, Wording wording)
{
    std::vector<TableRow> rows;
    for (const auto& [level, totals] : pupil.Levels) {
        rows.push_back(Joined({std::to_string(level)}, TotalsCells(totals, wording)));
        rows.back().emplace_back(LevelName(level));
    }
    return rows;
}

std::vector<TableRow> LevelsRows(const ClassSummary& summary, Wording wording)
{
    std::vector<TableRow> rows;
    for (const auto& [name, pupil] : summary) {
        // Each pupil's level rows get the name put in front, so the rows come grouped by pupil in
        // the summary's order.
        for (TableRow& row : LevelRowsOf(pupil, wording)) rows.push_back(Joined({name}, row));
    }
    return rows;
}

std::string PupilsCsv(const ClassSummary& summary)
{
    // The CSV texts use the default Csv wording for both the header and the rows.
    return CsvText(PupilsHeader(), PupilsRows(summary));
}

std::string LevelsCsv(const ClassSummary& summary)
{
    return CsvText(LevelsHeader(), LevelsRows(summary));
}

TableRow DaysHeader(Wording wording)
{
    return Heads(Joined({"名前", "日付"}, TotalsHeader), wording);
}

std::vector<TableRow> DayRowsOf(const PupilSummary& pupil, Wording wording)
{
    std::vector<TableRow> rows;
    for (const auto& [day, totals] : pupil.Days) rows.push_back(Joined({day}, TotalsCells(totals, wording)));
    return rows;
}

std::vector<TableRow> DaysRows(const ClassSummary& summary, Wording wording)
{
    std::vector<TableRow> rows;
    for (const auto& [name, pupil] : summary) {
        for (TableRow& row : DayRowsOf(pupil, wording)) rows.push_back(Joined({name}, row));
    }
    return rows;
}

std::string DaysCsv(const ClassSummary& summary)
{
    return CsvText(DaysHeader(), DaysRows(summary));
}

Totals ClassTotals(const ClassSummary& summary, std::string_view fromDay, std::string_view toDay)
{
    Totals totals;
    for (const auto& [name, pupil] : summary) {
        // With both bounds open, the pupil's All totals are used; these also hold lessons read
        // without a day, which appear in no Days entry.
        if (fromDay.empty() && toDay.empty()) {
            totals.Add(pupil.All);
            continue;
        }
        for (const auto& [day, dayTotals] : pupil.Days) {
            // Days are compared as strings; for fixed-width YYYY-MM-DD text, character order
            // matches calendar order.
            if ((fromDay.empty() || day >= fromDay) && (toDay.empty() || day <= toDay)) totals.Add(dayTotals);
        }
    }
    return totals;
}

TableRow MistakesHeader(Wording wording)
{
    return Heads({"名前", "ファイル", "レベル", "問題", "こたえ", "正しい商", "正しいあまり", "まちがい", "なおし", "日付"},
                 wording);
}

TableRow MistakeRow(const WrongAnswer& wrong, Wording wording)
{
    // The WrongAnswer's views last only for the sink call, so they are copied into strings here;
    // なおし is "1" for a review line and empty otherwise.
    return {std::string(wrong.Pupil),   std::string(wrong.FileName),  std::to_string(wrong.Level),
            std::string(wrong.Problem), std::string(wrong.Typed),     wrong.Right.Quotient.Text(),
            wrong.Right.Remainder.Text(), KindName(wrong.Kind, wording), wrong.InReview ? "1" : "",
            std::string(wrong.Day)};
}

}  // namespace mirute
