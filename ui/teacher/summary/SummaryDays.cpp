/*
 * Converts days to and from the ISO text keys of DayTotals, and derives small figures from them:
 * the newest days, a first-try percentage and the Monday of a week.
 */
#include "ui/teacher/summary/SummaryDays.h"

namespace mirute {

std::string DayText(const QDate& day)
{
    return day.toString(Qt::ISODate).toStdString();
}

QDate DayOfText(const std::string& text)
{
    return QDate::fromString(QString::fromStdString(text), Qt::ISODate);
}

std::vector<std::pair<std::string, Totals>> LatestDays(const DayTotals& days, size_t count)
{
    std::vector<std::pair<std::string, Totals>> latest;
    for (auto day = days.rbegin(); day != days.rend() && latest.size() < count; ++day) latest.push_back(*day);
    // The loop walks from the newest key back, so the copy is newest first and is reversed here to
    // return oldest first.
    return {latest.rbegin(), latest.rend()};
}

double FirstTryPercent(const Totals& totals)
{
    const long finished = totals.Finished();
    if (finished == 0) return -1;
    return 100.0 * totals.Marks[static_cast<size_t>(QuestionMark::Right)] / finished;
}

QDate WeekStart(const QDate& day)
{
    // Qt numbers Monday 1 to Sunday 7, so a Sunday goes back six days and a Monday stays put.
    return day.addDays(1 - day.dayOfWeek());
}

}  // namespace mirute
