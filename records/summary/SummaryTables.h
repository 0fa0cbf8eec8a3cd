#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/summary/ClassSummary.h"
#include "records/summary/SummaryReader.h"

namespace mirute {

using TableRow = std::vector<std::string>;

// The words of the tables. The CSV keeps the names a teacher's sheet may
// already count on (記録数, 途中, 一回正解率, 秒中央値, こたえ, the six kinds
// of mistake). The workbook, which has no old sheets to keep, speaks the
// window's words: 学習した回数, やりかけ, 1回目で正解(%), 1問の時間(秒),
// 入れた答え, and the kinds as the window names them (あまりがちがう,
// あまりはない).
enum class Wording { Csv, Window };
// A header's heads in the window's words where they differ.
TableRow HeadsInWindowWords(TableRow header);

// The header row and the rows of the class table: one row per pupil, by
// name; the last column つまずき holds the flag's words (see Stuck.h).
TableRow PupilsHeader(Wording wording = Wording::Csv);
std::vector<TableRow> PupilsRows(const ClassSummary& summary, Wording wording = Wording::Csv);
// The row of one pupil.
TableRow PupilRow(const std::string& name, const PupilSummary& pupil, Wording wording = Wording::Csv);

// One row per pupil and level, by name and level (the menu's order); the
// last column レベル名 names the level as the menu does.
TableRow LevelsHeader(Wording wording = Wording::Csv);
std::vector<TableRow> LevelsRows(const ClassSummary& summary, Wording wording = Wording::Csv);
// The level rows of one pupil, without the name column.
std::vector<TableRow> LevelRowsOf(const PupilSummary& pupil, Wording wording = Wording::Csv);

// One row per pupil and lesson day, by name and day.
TableRow DaysHeader(Wording wording = Wording::Csv);
std::vector<TableRow> DaysRows(const ClassSummary& summary, Wording wording = Wording::Csv);
// The day rows of one pupil, without the name column.
std::vector<TableRow> DayRowsOf(const PupilSummary& pupil, Wording wording = Wording::Csv);

// One row per wrong answer line; なおし is "1" for a line of a review set;
// the last column 日付 is the lesson day, YYYY-MM-DD.
TableRow MistakesHeader(Wording wording = Wording::Csv);
TableRow MistakeRow(const WrongAnswer& wrong, Wording wording = Wording::Csv);

// Whole CSV texts of the pupils and the levels tables, as the tool writes them.
std::string PupilsCsv(const ClassSummary& summary);
std::string LevelsCsv(const ClassSummary& summary);
std::string DaysCsv(const ClassSummary& summary);

// The column texts from 問題数 on: 問題数, ○, △, ×, 途中, 一回正解率 (○ of
// the finished questions as a percentage, one decimal, half up), 秒中央値
// (one decimal), 多いまちがい (ties to the earlier rule), なおし (questions of
// review sets).
TableRow TotalsCells(const Totals& totals, Wording wording = Wording::Csv);

// The kind of most of the wrong answers, the earlier kind on a tie; none
// without any. With csvKinds the two kinds of a right quotient count as one
// (see CsvKind), as in the CSV's 多いまちがい.
std::optional<Mistake> MostFrequentKind(const Totals& totals, bool csvKinds);

// The class's totals over the lesson days from fromDay to toDay, both
// included; an empty bound is open. With both open, every record counts,
// also one read without a day.
Totals ClassTotals(const ClassSummary& summary, std::string_view fromDay, std::string_view toDay);

}  // namespace mirute
