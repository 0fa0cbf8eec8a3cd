#include "records/summary/SummaryTables.h"

#include "records/summary/Csv.h"
#include "records/summary/LevelNames.h"
#include "records/summary/Stuck.h"

namespace mirute {
namespace {

std::string Tenths(long tenths)
{
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string FirstTryRate(const Totals& totals)
{
    const long finished = totals.Finished();
    if (finished == 0) return "";
    const long right = totals.Marks[static_cast<size_t>(QuestionMark::Right)];
    // Tenths of a percent, a half rounded up.
    return Tenths((right * 2000 + finished) / (finished * 2));
}

std::string MostFrequentMistake(const Totals& totals)
{
    int best = -1;
    for (int kind = 0; kind < MistakeKinds; ++kind) {
        if (totals.Mistakes[kind] > 0 && (best < 0 || totals.Mistakes[kind] > totals.Mistakes[best])) best = kind;
    }
    return best < 0 ? "" : std::string(MistakeLabel(static_cast<Mistake>(best)));
}

const TableRow TotalsHeader = {"問題数", "○", "△", "×", "途中", "一回正解率", "秒中央値", "多いまちがい", "なおし"};

TableRow Joined(TableRow first, const TableRow& rest)
{
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

}  // namespace

TableRow TotalsCells(const Totals& totals)
{
    const auto median = totals.Seconds.MedianTenths();
    return {std::to_string(totals.Finished()),
            std::to_string(totals.Marks[static_cast<size_t>(QuestionMark::Right)]),
            std::to_string(totals.Marks[static_cast<size_t>(QuestionMark::LaterRight)]),
            std::to_string(totals.Marks[static_cast<size_t>(QuestionMark::Wrong)]),
            std::to_string(totals.Marks[static_cast<size_t>(QuestionMark::Unfinished)]),
            FirstTryRate(totals),
            median ? Tenths(*median) : "",
            MostFrequentMistake(totals),
            std::to_string(totals.Reviewed)};
}

TableRow PupilsHeader()
{
    TableRow header = Joined({"名前", "記録数"}, TotalsHeader);
    header.emplace_back("つまずき");
    return header;
}

TableRow PupilRow(const std::string& name, const PupilSummary& pupil)
{
    TableRow row = Joined({name, std::to_string(pupil.Files)}, TotalsCells(pupil.All));
    const auto flag = FindStuck(pupil);
    row.push_back(flag ? StuckWords(*flag) : "");
    return row;
}

std::vector<TableRow> PupilsRows(const ClassSummary& summary)
{
    std::vector<TableRow> rows;
    for (const auto& [name, pupil] : summary) rows.push_back(PupilRow(name, pupil));
    return rows;
}

TableRow LevelsHeader()
{
    TableRow header = Joined({"名前", "レベル"}, TotalsHeader);
    header.emplace_back("レベル名");
    return header;
}

std::vector<TableRow> LevelRowsOf(const PupilSummary& pupil)
{
    std::vector<TableRow> rows;
    for (const auto& [level, totals] : pupil.Levels) {
        rows.push_back(Joined({std::to_string(level)}, TotalsCells(totals)));
        rows.back().emplace_back(LevelName(level));
    }
    return rows;
}

std::vector<TableRow> LevelsRows(const ClassSummary& summary)
{
    std::vector<TableRow> rows;
    for (const auto& [name, pupil] : summary) {
        for (TableRow& row : LevelRowsOf(pupil)) rows.push_back(Joined({name}, row));
    }
    return rows;
}

std::string PupilsCsv(const ClassSummary& summary)
{
    return CsvText(PupilsHeader(), PupilsRows(summary));
}

std::string LevelsCsv(const ClassSummary& summary)
{
    return CsvText(LevelsHeader(), LevelsRows(summary));
}

TableRow DaysHeader()
{
    return Joined({"名前", "日付"}, TotalsHeader);
}

std::vector<TableRow> DayRowsOf(const PupilSummary& pupil)
{
    std::vector<TableRow> rows;
    for (const auto& [day, totals] : pupil.Days) rows.push_back(Joined({day}, TotalsCells(totals)));
    return rows;
}

std::vector<TableRow> DaysRows(const ClassSummary& summary)
{
    std::vector<TableRow> rows;
    for (const auto& [name, pupil] : summary) {
        for (TableRow& row : DayRowsOf(pupil)) rows.push_back(Joined({name}, row));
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
        if (fromDay.empty() && toDay.empty()) {
            totals.Add(pupil.All);
            continue;
        }
        for (const auto& [day, dayTotals] : pupil.Days) {
            if ((fromDay.empty() || day >= fromDay) && (toDay.empty() || day <= toDay)) totals.Add(dayTotals);
        }
    }
    return totals;
}

TableRow MistakesHeader()
{
    return {"名前", "ファイル", "レベル", "問題", "こたえ", "正しい商", "正しいあまり", "まちがい", "なおし", "日付"};
}

TableRow MistakeRow(const WrongAnswer& wrong)
{
    return {std::string(wrong.Pupil),   std::string(wrong.FileName),  std::to_string(wrong.Level),
            std::string(wrong.Problem), std::string(wrong.Typed),     wrong.Right.Quotient.Text(),
            wrong.Right.Remainder.Text(), std::string(MistakeLabel(wrong.Kind)), wrong.InReview ? "1" : "",
            std::string(wrong.Day)};
}

}  // namespace mirute
