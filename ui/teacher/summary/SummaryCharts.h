#pragma once
#include <QChart>
#include <QChartView>
#include <QColor>
#include <QDate>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "records/summary/ClassSummary.h"
#include "ui/teacher/summary/SummaryDays.h"

namespace mirute {

// The six kinds of mistake keep one colour each, on every chart.
QColor MistakeColour(Mistake kind);
QString MistakeName(Mistake kind);

using MistakeCounts = std::array<long, MistakeKinds>;

// Each bar shows its counts as shares of the whole bar, one bar set per
// kind in the kind's colour; the bars are named, first at the top. A small
// chart has no axes, legend or labels and fits a table row.
QChart* MistakeMixChart(const std::vector<std::pair<QString, MistakeCounts>>& bars, bool small);

// The class's mistake kinds this week (from Monday to today) and over all
// records, as two named bars with a title.
QChart* ClassMistakesChart(const ClassSummary& summary, const QDate& today);

// A table row's chart: the first-try share of each day from first to last
// that has a finished question, on a fixed 0 to 100 % scale, x being the
// day's distance from first.
QChart* ShareTrendChart(const DayTotals& days, const QDate& first, const QDate& last);

// The pupil page, one quantity per chart, each day labelled M/D: the
// first-try share (%), the median seconds of a question, and the mistakes
// of each day as stacked bars.
QChart* PupilShareChart(const std::vector<std::pair<std::string, Totals>>& days);
QChart* PupilSecondsChart(const std::vector<std::pair<std::string, Totals>>& days);
QChart* PupilMistakesChart(const std::vector<std::pair<std::string, Totals>>& days);

// Labels every day of a chart of that width whose labels fit side by side,
// else every second, third... day, so each label shown is whole.
void FitDayLabels(QChart* chart, double chartWidth, int textPixels);

// Black or white, whichever reads better on the colour.
QColor TextColourOn(const QColor& background);

// Sets every text of a chart (title, legend, axes, labels) to a pixel size.
void SetChartTextPixels(QChart* chart, int pixels);

// A view for a chart, which it takes over.
QChartView* MakeChartView(QChart* chart, QWidget* parent, const QString& name);

// Draws a chart, which it takes over and deletes, into a rectangle of the painter's page.
void DrawChart(QPainter& painter, QChart* chart, const QRectF& place, int textPixels);

}  // namespace mirute
