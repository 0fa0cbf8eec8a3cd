#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "records/summary/ClassSummary.h"
#include "records/summary/SummaryReader.h"

namespace mirute {

using TableRow = std::vector<std::string>;

// The header row and the rows of the class table: one row per pupil, by
// name; the last column つまずき holds the flag's words (see Stuck.h).
TableRow PupilsHeader();
std::vector<TableRow> PupilsRows(const ClassSummary& summary);
// The row of one pupil.
TableRow PupilRow(const std::string& name, const PupilSummary& pupil);

// One row per pupil and level, by name and level (the menu's order); the
// last column レベル名 names the level as the menu does.
TableRow LevelsHeader();
std::vector<TableRow> LevelsRows(const ClassSummary& summary);
// The level rows of one pupil, without the name column.
std::vector<TableRow> LevelRowsOf(const PupilSummary& pupil);

// One row per pupil and lesson day, by name and day.
TableRow DaysHeader();
std::vector<TableRow> DaysRows(const ClassSummary& summary);
// The day rows of one pupil, without the name column.
std::vector<TableRow> DayRowsOf(const PupilSummary& pupil);

// One row per wrong answer line; なおし is "1" for a line of a review set;
// the last column 日付 is the lesson day, YYYY-MM-DD.
TableRow MistakesHeader();
TableRow MistakeRow(const WrongAnswer& wrong);

// Whole CSV texts of the pupils and the levels tables, as the tool writes them.
std::string PupilsCsv(const ClassSummary& summary);
std::string LevelsCsv(const ClassSummary& summary);
std::string DaysCsv(const ClassSummary& summary);

// The column texts from 問題数 on: 問題数, ○, △, ×, 途中, 一回正解率 (○ of
// the finished questions as a percentage, one decimal, half up), 秒中央値
// (one decimal), 多いまちがい (ties to the earlier rule), なおし (questions of
// review sets).
TableRow TotalsCells(const Totals& totals);

// The class's totals over the lesson days from fromDay to toDay, both
// included; an empty bound is open. With both open, every record counts,
// also one read without a day.
Totals ClassTotals(const ClassSummary& summary, std::string_view fromDay, std::string_view toDay);

}  // namespace mirute
