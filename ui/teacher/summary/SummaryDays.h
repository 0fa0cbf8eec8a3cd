#pragma once
#include <QDate>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "records/summary/ClassSummary.h"

namespace mirute {

// A pupil's totals by day, "YYYY-MM-DD".
using DayTotals = std::map<std::string, Totals>;

std::string DayText(const QDate& day);
QDate DayOfText(const std::string& text);

// The latest days that have records, at most count of them, oldest first.
std::vector<std::pair<std::string, Totals>> LatestDays(const DayTotals& days, size_t count);

// The first-try share in percent (○ of the finished questions); -1 when none is finished.
double FirstTryPercent(const Totals& totals);

// The Monday of the week that holds the day.
QDate WeekStart(const QDate& day);

}  // namespace mirute
