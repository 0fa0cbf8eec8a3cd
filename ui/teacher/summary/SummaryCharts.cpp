/*
 * Builds the summary window's charts from record totals: mistake-kind mixes as percent bars, a
 * pupil's first-try share over a span of days, and a pupil's per-day share, median seconds and
 * mistakes. Each chart starts from PlainChart, whose small form drops the legend, margins and
 * background for table cells. A pupil's day axis keeps its full list of short day labels in a
 * dynamic property; FitDayLabels reads it back to label every nth day so that the labels fit the
 * chart's width. SetChartTextPixels sets the fonts of a chart once it is built, and DrawChart
 * paints a chart onto any painter through a scene of its own.
 */
#include "ui/teacher/summary/SummaryCharts.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QHorizontalPercentBarSeries>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <algorithm>

#include "records/summary/SummaryTables.h"
#include "ui/widgets/Fonts.h"

namespace mirute {
namespace {

// The order of the bar sets and legend entries; each kind's count is read from a count array at
// its enum's index.
constexpr Mistake AllKinds[MistakeKinds] = {Mistake::Form,   Mistake::Remainder,    Mistake::NoRemainder,
                                            Mistake::TooFar, Mistake::StoppedEarly, Mistake::Point,
                                            Mistake::Calculation};

QChart* PlainChart(bool small)
{
    auto* chart = new QChart;
    chart->setBackgroundRoundness(0);
    // Small charts sit inside table cells: no legend and no margins, so the plot takes the whole
    // cell.
    if (small) {
        chart->legend()->hide();
        chart->setMargins(QMargins());
        chart->layout()->setContentsMargins(0, 0, 0, 0);
        chart->setBackgroundVisible(false);
    } else {
        chart->legend()->setAlignment(Qt::AlignBottom);
        chart->setMargins(QMargins(4, 4, 4, 4));
    }
    return chart;
}

QString ShortDay(const std::string& day)
{
    const QDate date = DayOfText(day);
    // Text that does not parse as a day is shown as it is.
    return date.isValid() ? date.toString("M/d") : QString::fromStdString(day);
}

QStringList ShortDays(const std::vector<std::pair<std::string, Totals>>& days)
{
    QStringList labels;
    for (const auto& day : days) labels << ShortDay(day.first);
    return labels;
}

// The name of the dynamic property where a day axis keeps all its day labels, including those not
// currently shown.
constexpr char DaysProperty[] = "mirute_days";

// Labels every step-th day, from the first.
void LabelEvery(QCategoryAxis* axis, int step)
{
    // The current labels are removed first so that a new step does not add to the old ones.
    for (const QString& label : axis->categoriesLabels()) axis->remove(label);
    const QStringList days = axis->property(DaysProperty).toStringList();
    // With 10 days and a step of 3, days 0, 3, 6 and 9 are labelled.
    for (int i = 0; i < days.size(); i += step) axis->append(days[i], i);
}

// A day axis: day i at x = i, labelled M/D on its own place.
QCategoryAxis* DayAxis(const std::vector<std::pair<std::string, Totals>>& days)
{
    auto* axis = new QCategoryAxis;
    axis->setProperty(DaysProperty, ShortDays(days));
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // Each day is centred on its whole number: 20 days span -0.5 to 19.5, and zero or one day
    // spans -0.5 to 0.5, so the range is never empty.
    axis->setStartValue(-0.5);
    axis->setRange(-0.5, std::max<double>(0.5, static_cast<double>(days.size()) - 0.5));
    axis->setGridLineVisible(false);
    LabelEvery(axis, 1);
    return axis;
}

}  // namespace

QColor MistakeColour(Mistake kind)
{
    // Told apart also by readers who do not see red and green apart.
    switch (kind) {
    case Mistake::Form: return QColor(0x99, 0x99, 0x99);
    case Mistake::Remainder: return QColor(0x56, 0xB4, 0xE9);
    case Mistake::NoRemainder: return QColor(0xCC, 0x79, 0xA7);
    case Mistake::TooFar: return QColor(0x00, 0x9E, 0x73);
    case Mistake::StoppedEarly: return QColor(0xF0, 0xE4, 0x42);
    case Mistake::Point: return QColor(0xD5, 0x5E, 0x00);
    case Mistake::Calculation: return QColor(0x00, 0x72, 0xB2);
    }
    // Reached only by a value outside the listed kinds.
    return Qt::black;
}

QColor TextColourOn(const QColor& background)
{
    // Relative luminance by the usual weights: dark text on light colours.
    const double light = 0.2126 * background.redF() + 0.7152 * background.greenF() + 0.0722 * background.blueF();
    // Yellow (F0, E4, 42) comes to about 0.86 and gets black; blue (00, 72, B2) comes to about
    // 0.37 and gets white.
    return light > 0.45 ? QColor(Qt::black) : QColor(Qt::white);
}

QString MistakeName(Mistake kind)
{
    const std::string_view label = MistakeWords(kind);
    // A string_view need not end in a null, so its length is passed.
    return QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
}

QChart* MistakeMixChart(const std::vector<std::pair<QString, MistakeCounts>>& bars, bool small)
{
    QChart* chart = PlainChart(small);
    // Every bar fills to 100%, so bars with different totals are compared by the shares of their
    // kinds.
    auto* series = new QHorizontalPercentBarSeries;
    series->setBarWidth(small ? 0.9 : 0.6);
    for (Mistake kind : AllKinds) {
        auto* set = new QBarSet(MistakeName(kind));
        set->setColor(MistakeColour(kind));
        set->setBorderColor(MistakeColour(kind));
        // The first bar on top: a horizontal series draws its first category at the bottom.
        for (auto bar = bars.rbegin(); bar != bars.rend(); ++bar)
            *set << static_cast<double>(bar->second[static_cast<size_t>(kind)]);
        series->append(set);
    }
    chart->addSeries(series);
    // A small chart stops here, with no value labels and no axes.
    if (small) return chart;

    series->setLabelsVisible(true);
    // Each segment is labelled with its count, while its length shows its share.
    series->setLabelsFormat("@value");
    for (QBarSet* set : series->barSets()) set->setLabelColor(TextColourOn(set->color()));
    QStringList names;
    for (auto bar = bars.rbegin(); bar != bars.rend(); ++bar) names << bar->first;
    auto* categories = new QBarCategoryAxis;
    categories->append(names);
    chart->addAxis(categories, Qt::AlignLeft);
    series->attachAxis(categories);
    auto* shares = new QValueAxis;
    shares->setRange(0, 100);
    shares->setLabelFormat("%d%%");
    chart->addAxis(shares, Qt::AlignBottom);
    series->attachAxis(shares);
    return chart;
}

QChart* ClassMistakesChart(const ClassSummary& summary, const QDate& today)
{
    const Totals week = ClassTotals(summary, DayText(WeekStart(today)), DayText(today));
    const Totals all = ClassTotals(summary, "", "");
    // For a week starting 4/7 with 12 wrong answers this reads 今週（4/7〜）12件.
    const QString weekName = QString::fromUtf8("今週（%1〜）%2件").arg(WeekStart(today).toString("M/d")).arg(week.WrongAnswers());
    const QString allName = QString::fromUtf8("すべて %1件").arg(all.WrongAnswers());
    QChart* chart = MistakeMixChart({{weekName, week.Mistakes}, {allName, all.Mistakes}}, false);
    chart->setTitle(QString::fromUtf8("クラスのまちがいの種類"));
    return chart;
}

QChart* ShareTrendChart(const DayTotals& days, const QDate& first, const QDate& last)
{
    QChart* chart = PlainChart(true);
    auto* series = new QLineSeries;
    series->setName(QString::fromUtf8("一回正解率"));
    series->setPointsVisible(true);
    // Days are taken from the first key at or after first, up to and including last; x is the
    // number of days since first, so a 28-day span runs from 0 to 27 and a day without records
    // leaves a gap.
    for (auto day = days.lower_bound(DayText(first)); day != days.end() && day->first <= DayText(last); ++day) {
        const double percent = FirstTryPercent(day->second);
        // A day whose percent is negative adds no point, so it leaves a gap rather than a zero.
        if (percent >= 0) series->append(static_cast<double>(first.daysTo(DayOfText(day->first))), percent);
    }
    chart->addSeries(series);
    auto* x = new QValueAxis;
    // At least one day wide, so a span of a single day still has a range.
    x->setRange(0, std::max<qint64>(1, first.daysTo(last)));
    auto* y = new QValueAxis;
    y->setRange(0, 100);
    for (QValueAxis* axis : {x, y}) axis->setVisible(false);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
    return chart;
}

QChart* PupilShareChart(const std::vector<std::pair<std::string, Totals>>& days)
{
    QChart* chart = PlainChart(false);
    chart->setTitle(QString::fromUtf8("1回目で正解（%）"));
    chart->legend()->hide();
    auto* share = new QLineSeries;
    share->setName(QString::fromUtf8("1回目で正解"));
    // x is the day's place in the list, not its date, so days without records take no room.
    for (size_t i = 0; i < days.size(); ++i) {
        const double percent = FirstTryPercent(days[i].second);
        if (percent >= 0) share->append(static_cast<double>(i), percent);
    }
    share->setPointsVisible(true);
    QPen pen(QColor(0x00, 0x72, 0xB2));
    pen.setWidth(3);
    share->setPen(pen);
    chart->addSeries(share);
    auto* x = DayAxis(days);
    chart->addAxis(x, Qt::AlignBottom);
    auto* percentAxis = new QValueAxis;
    percentAxis->setRange(0, 100);
    percentAxis->setTickCount(6);
    percentAxis->setLabelFormat("%d%%");
    chart->addAxis(percentAxis, Qt::AlignLeft);
    share->attachAxis(x);
    share->attachAxis(percentAxis);
    return chart;
}

QChart* PupilSecondsChart(const std::vector<std::pair<std::string, Totals>>& days)
{
    QChart* chart = PlainChart(false);
    chart->setTitle(QString::fromUtf8("1問の時間（秒）"));
    chart->legend()->hide();
    auto* seconds = new QLineSeries;
    seconds->setName(QString::fromUtf8("1問の時間"));
    // Starts at 1, so an empty chart still gets an axis: ceil(1.2) = 2. A longest median of 8.3
    // seconds gives ceil(9.96) = 10, before nice numbers adjust it.
    double longest = 1;
    for (size_t i = 0; i < days.size(); ++i) {
        if (const auto median = days[i].second.Seconds.MedianTenths()) {
            seconds->append(static_cast<double>(i), *median / 10.0);
            longest = std::max(longest, *median / 10.0);
        }
    }
    seconds->setPointsVisible(true);
    QPen pen(QColor(0x44, 0x44, 0x44));
    pen.setWidth(2);
    seconds->setPen(pen);
    chart->addSeries(seconds);
    auto* x = DayAxis(days);
    chart->addAxis(x, Qt::AlignBottom);
    auto* secondsAxis = new QValueAxis;
    secondsAxis->setRange(0, std::ceil(longest * 1.2));
    secondsAxis->applyNiceNumbers();
    secondsAxis->setLabelFormat("%d");
    chart->addAxis(secondsAxis, Qt::AlignLeft);
    seconds->attachAxis(x);
    seconds->attachAxis(secondsAxis);
    return chart;
}

void FitDayLabels(QChart* chart, double chartWidth, int textPixels)
{
    for (QAbstractAxis* axis : chart->axes(Qt::Horizontal)) {
        auto* days = qobject_cast<QCategoryAxis*>(axis);
        if (days == nullptr) continue;
        const QStringList labels = days->property(DaysProperty).toStringList();
        if (labels.isEmpty()) continue;
        QFont font = days->labelsFont();
        font.setPixelSize(textPixels);
        const QFontMetrics metrics(font);
        int widest = 0;
        for (const QString& label : labels) widest = std::max(widest, metrics.horizontalAdvance(label));
        // The plot takes the chart less its margins, the value axis and a
        // legend beside it.
        double plot = chartWidth - 5.0 * textPixels;
        if (chart->legend()->isVisible() && chart->legend()->alignment() == Qt::AlignRight) {
            int legend = 0;
            for (const auto* marker : chart->legend()->markers())
                legend = std::max(legend, metrics.horizontalAdvance(marker->label()));
            plot -= legend + 3.0 * textPixels;
        }
        // At least one pixel, so the division above never goes to zero or below on a very narrow
        // view.
        const double room = std::max(1.0, plot / labels.size());
        // A label on its day may take only part of the days up to the next
        // label, so each gets half as much again as it needs.
        LabelEvery(days, std::max(1, static_cast<int>(std::ceil((widest * 1.5 + textPixels) / room))));
    }
}

QChart* PupilMistakesChart(const std::vector<std::pair<std::string, Totals>>& days)
{
    QChart* chart = PlainChart(false);
    chart->setTitle(QString::fromUtf8("まちがいの種類（日ごと）"));
    // Beside the bars, one kind a line, so no kind's name is cut.
    chart->legend()->setAlignment(Qt::AlignRight);
    auto* series = new QStackedBarSeries;
    // The tallest day's total of all kinds, at least 1. For 23 the axis runs from 0 to 24 with a
    // tick every 5.
    long most = 1;
    for (const auto& day : days) {
        long sum = 0;
        for (long count : day.second.Mistakes) sum += count;
        most = std::max(most, sum);
    }
    for (Mistake kind : AllKinds) {
        auto* set = new QBarSet(MistakeName(kind));
        set->setColor(MistakeColour(kind));
        set->setBorderColor(MistakeColour(kind));
        for (const auto& day : days) *set << static_cast<double>(day.second.Mistakes[static_cast<size_t>(kind)]);
        series->append(set);
    }
    chart->addSeries(series);
    auto* x = DayAxis(days);
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    auto* y = new QValueAxis;
    y->setRange(0, static_cast<double>(most + 1));
    y->setLabelFormat("%d");
    y->setTickType(QValueAxis::TicksDynamic);
    y->setTickAnchor(0);
    y->setTickInterval(std::max(1.0, std::ceil(most / 5.0)));
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
    return chart;
}

void SetChartTextPixels(QChart* chart, int pixels)
{
    // The point size given here is overridden by the pixel size set next.
    QFont font = MakeFont(FontFace::Default, 9);
    font.setPixelSize(pixels);
    QFont title = font;
    title.setBold(true);
    chart->setTitleFont(title);
    chart->legend()->setFont(font);
    for (QAbstractAxis* axis : chart->axes()) axis->setLabelsFont(font);
    for (QAbstractSeries* series : chart->series()) {
        if (auto* bars = qobject_cast<QAbstractBarSeries*>(series)) {
            QFont label = font;
            // Bar value labels are a fifth smaller than the axis text.
            label.setPixelSize(std::max(1, pixels * 4 / 5));
            for (QBarSet* set : bars->barSets()) set->setLabelFont(label);
        }
    }
}

QChartView* MakeChartView(QChart* chart, QWidget* parent, const QString& name)
{
    // The view shows the chart, and the parent owns the view.
    auto* view = new QChartView(chart, parent);
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setFrameShape(QFrame::NoFrame);
    return view;
}

void DrawChart(QPainter& painter, QChart* chart, const QRectF& place, int textPixels)
{
    // A scene deletes the items it holds when it is destroyed, so the chart is gone once this
    // returns; pass only a chart made for this one drawing.
    QGraphicsScene scene;
    scene.addItem(chart);
    SetChartTextPixels(chart, textPixels);
    chart->resize(place.size());
    // The chart lays itself out on a posted request; have it done now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    chart->layout()->activate();
    // The chart's own area, from its origin, is drawn into place in the painter.
    scene.render(&painter, place, QRectF(QPointF(0, 0), place.size()));
}

}  // namespace mirute
