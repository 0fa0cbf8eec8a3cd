#pragma once
#include <QString>
#include <string>

#include "records/summary/SummaryTables.h"

namespace mirute {

// The window and the printout speak a teacher's words where the CSV keeps
// the names a spreadsheet may already count on: 一回正解率 is 1回目で正解,
// 秒中央値 is 1問の時間(秒), 途中 is やりかけ, 記録数 is 学習した回数, and a
// kind of mistake cell あまり is あまりがちがう.
TableRow TeacherHeader(const TableRow& csvHeader);
// A row of a table with that header made of these totals, its 多いまちがい
// in the window's words and kinds (あまりがちがう and あまりはない apart).
TableRow TeacherRow(const TableRow& csvHeader, TableRow row, const Totals& totals);

// The same heads, the long ones on two lines, so that a column is no wider
// than its numbers need.
TableRow TwoLineHeads(TableRow heads);

// What the words of the tables mean, one sentence each, for the foot of a
// printed page.
QString WordsExplained(bool withFlag);
// The same for the page for the parents: only what that page shows.
QString WordsExplainedForParents();

// The fewest questions of a week or a level whose first-try share the page
// for the parents shows: with fewer, one lucky or unlucky answer makes the
// share, so the page says the week was short instead.
constexpr long ParentsShareMinimumQuestions = 10;

QString Utf8(const std::string& text);

}  // namespace mirute
