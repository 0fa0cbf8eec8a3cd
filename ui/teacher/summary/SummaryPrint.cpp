/*
 * Prints the summary on a QPrinter: a class table with small charts for each pupil, a teacher's
 * page per pupil, and a page for parents. PrintSummary picks the pages from the choice and runs
 * them all through one Pages object, which scales the painter to 96-per-inch layout pixels, draws
 * each page's foot and counts pages across the whole print. Each page function calls Begin before
 * drawing, then lays its parts downward from the top, each step returning the next y. When
 * HiddenName is set, the teacher's pages replace names and leave out the flag, the kind-of-mistake
 * column and the wrong answers.
 */
#include "ui/teacher/summary/SummaryPrint.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#include <algorithm>
#include <map>

#include "records/summary/LevelNames.h"
#include "records/summary/Stuck.h"
#include "ui/widgets/Fonts.h"
#include "ui/teacher/summary/ClassPage.h"
#include "ui/teacher/summary/PupilPage.h"
#include "ui/teacher/summary/SummaryCharts.h"
#include "ui/teacher/summary/SummaryDays.h"
#include "ui/teacher/summary/SummaryWords.h"

namespace mirute {
namespace {

// The page is laid out in pixels of 96 per inch, whatever the printer's
// resolution.
constexpr double LayoutDpi = 96;
// All sizes are in layout pixels; RowHeight is the least height of a class row and ChartColumn the
// width of each of the two chart columns.
constexpr int TextPixels = 12, TitlePixels = 20, RowHeight = 30, ChartColumn = 96;
// The widest a flag's line grows, in characters; its words wrap.
constexpr int FlagLineCharacters = 18;

// The pixel size set afterwards overrides the point size MakeFont was given, so text has the same
// layout size on any printer.
QFont PrintFont(int pixels, bool bold = false)
{
    QFont font = MakeFont(FontFace::Default, 9, bold);
    font.setPixelSize(pixels);
    return font;
}

// Only rows from first up to, but not including, end are written, so a caller can print part of a
// table under the full header; every cell is HTML-escaped.
QString HtmlRows(const TableRow& header, const std::vector<TableRow>& rows, size_t first, size_t end)
{
    QString html = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\"><tr>";
    for (const std::string& cell : header) html += "<th>" + Utf8(cell).toHtmlEscaped() + "</th>";
    html += "</tr>";
    for (size_t r = first; r < end; ++r) {
        html += "<tr>";
        for (const std::string& cell : rows[r]) html += "<td>" + Utf8(cell).toHtmlEscaped() + "</td>";
        html += "</tr>";
    }
    return html + "</table>";
}

// The sheets of one print: each page's foot holds the period, the words
// explained and the page number; the body is what is above the foot.
class Pages {
public:
    // Painting on the printer starts here and lasts as long as this object, so every page of one
    // print goes through the same painter.
    Pages(QPrinter& printer) : printer_(printer), painter_(&printer)
    {
        // For example, a 600 dpi printer gives a scale of 6.25, so one layout pixel covers 6.25
        // printer dots.
        const double scale = printer.resolution() / LayoutDpi;
        painter_.scale(scale, scale);
        const QRectF paper = printer.pageLayout().paintRectPixels(printer.resolution());
        // The page size is kept in layout pixels: a paint rectangle 4800 dots wide at 600 dpi
        // becomes 768 wide.
        size_ = QSizeF(paper.width() / scale, paper.height() / scale);
    }

    QPainter& Painter() { return painter_; }
    double Width() const { return size_.width(); }
    // The height above the foot.
    double BodyHeight() const { return size_.height() - FootHeight(); }

    // Starts a page (the first needs no new sheet) with its foot.
    void Begin(const QString& period, bool withFlag)
    {
        // The first page uses the sheet the printer already has, and the number drawn in the foot
        // counts from 1.
        if (pageNumber_ > 0) printer_.newPage();
        ++pageNumber_;
        period_ = period;
        withFlag_ = withFlag;
        DrawFoot();
    }

    // Draws a title line at y and returns the y below it.
    double Title(double y, const QString& text, const QString& right = {}, bool alert = false)
    {
        painter_.setFont(PrintFont(TitlePixels, true));
        // The line is 1.6 times the title's pixel size, 32 pixels tall, whether or not there is
        // right-hand text.
        const QRectF line(0, y, size_.width(), TitlePixels * 1.6);
        painter_.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, text);
        if (!right.isEmpty()) {
            painter_.setFont(PrintFont(TextPixels + 1, true));
            painter_.setPen(alert ? QColor(0xB0, 0, 0) : QColor(Qt::black));
            // The right-hand text may use only the space from 20 pixels past the end of the title,
            // measured in the title's font, so the two never overlap.
            const double left = QFontMetricsF(PrintFont(TitlePixels, true)).horizontalAdvance(text) + 20;
            painter_.drawText(line.adjusted(left, 0, 0, 0), Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap, right);
            painter_.setPen(Qt::black);
        }
        // Six pixels of space are left under the title.
        return line.bottom() + 6;
    }

    // A line of plain text; returns the y below it.
    double Line(double y, const QString& text, bool bold = false)
    {
        painter_.setFont(PrintFont(TextPixels + 1, bold));
        const QRectF room(0, y, size_.width(), 1000);
        // The 1000-pixel-tall room only limits wrapping; the height the wrapped text really takes
        // moves y on, plus a 4-pixel gap.
        const QRectF used = painter_.boundingRect(room, Qt::TextWordWrap, text);
        painter_.drawText(room, Qt::TextWordWrap, text);
        return y + used.height() + 4;
    }

    // An HTML text laid out to the page's width: its height, and drawing it.
    double HtmlHeight(QTextDocument& document) const
    {
        document.setDefaultFont(PrintFont(TextPixels - 1));
        // The page width set here is the width the document wraps to, so the height returned is
        // the height the text will take when drawn.
        document.setTextWidth(size_.width());
        return document.size().height();
    }
    void Html(QTextDocument& document, double y)
    {
        // Only the font and width that HtmlHeight sets are needed here; they make drawing match
        // the height a caller measured.
        HtmlHeight(document);
        painter_.save();
        painter_.translate(0, y);
        document.drawContents(&painter_);
        painter_.restore();
    }

private:
    // The foot takes a fixed 62 pixels at the bottom of every page.
    double FootHeight() const { return 62; }

    void DrawFoot()
    {
        // The words begin 6 pixels below the top of the foot, with a grey rule 3 pixels above
        // them.
        const double top = size_.height() - FootHeight() + 6;
        painter_.setPen(QColor(0x99, 0x99, 0x99));
        painter_.drawLine(QPointF(0, top - 3), QPointF(size_.width(), top - 3));
        painter_.setPen(Qt::black);
        painter_.setFont(PrintFont(TextPixels - 2));
        // The rightmost 70 pixels are kept for the page number, which sits at the bottom right.
        const QRectF words(0, top, size_.width() - 70, FootHeight() - 6);
        // A class page or a teacher's page with names shown explains the words with the flag;
        // hidden-name and parents' pages use the parents' wording.
        painter_.drawText(words, Qt::TextWordWrap | Qt::AlignTop,
                          QString::fromUtf8("期間 ") + period_ + QString::fromUtf8("　") +
                              (withFlag_ ? WordsExplained(true) : WordsExplainedForParents()));
        painter_.setFont(PrintFont(TextPixels));
        painter_.drawText(QRectF(size_.width() - 70, top, 70, FootHeight() - 6), Qt::AlignRight | Qt::AlignBottom,
                          QString::fromUtf8("%1ページ").arg(pageNumber_));
    }

    QPrinter& printer_;
    QPainter painter_;
    QSizeF size_;
    int pageNumber_ = 0;
    QString period_;
    bool withFlag_ = true;
};

// Builds a summary that has every day on which any pupil has records, each with empty totals, so
// Period spans the whole class.
QString ClassPeriod(const ClassSummary& summary)
{
    PupilSummary all;
    for (const auto& [name, pupil] : summary)
        for (const auto& [day, totals] : pupil.Days) all.Days[day];
    return PupilPage::Period(all);
}

void ClassPages(Pages& pages, const PrintedSummary& printed)
{
    QPainter& painter = pages.Painter();
    const ClassSummary& summary = *printed.Summary;
    const bool withFlag = !printed.HiddenName;
    TableRow header = ClassPage::Header();
    std::vector<TableRow> rows;
    for (const std::string& name : printed.Order) rows.push_back(ClassPage::Row(name, summary.at(name)));
    // The flag is the last text column, before the two charts.
    const size_t flagColumn = header.size() - 3;
    if (!withFlag) {
        // With the names hidden, neither the flag nor a pupil's kind of
        // mistake is printed.
        const auto mostMistake = static_cast<long>(ClassPage::MostMistakeColumn());
        // The header and every row lose the same two cells in the same order, so each remaining
        // cell stays under its own header.
        header.erase(header.begin() + static_cast<long>(flagColumn));
        header.erase(header.begin() + mostMistake);
        for (size_t r = 0; r < rows.size(); ++r) {
            rows[r].erase(rows[r].begin() + static_cast<long>(flagColumn));
            rows[r].erase(rows[r].begin() + mostMistake);
            // Rows were built in Order's order, so row r belongs to Order[r] and its first cell,
            // the name, is replaced by the hidden name.
            rows[r][0] = printed.HiddenName(printed.Order[r]).toStdString();
        }
    }

    // Each text column as wide as its widest cell; the whole table shrunk
    // to the page's width when wider.
    const QFont font = PrintFont(TextPixels), bold = PrintFont(TextPixels, true);
    const QFontMetricsF metrics(font), boldMetrics(bold);
    // The last two columns are the charts; they keep ChartColumn as their width and are not
    // measured.
    const size_t textColumns = header.size() - 2;
    std::vector<double> widths(header.size(), ChartColumn);
    for (size_t c = 0; c < textColumns; ++c) {
        widths[c] = boldMetrics.horizontalAdvance(Utf8(header[c]));
        // Widths are measured with the unshrunk fonts; the shrink is applied when drawing.
        for (const TableRow& row : rows) widths[c] = std::max(widths[c], metrics.horizontalAdvance(Utf8(row[c])));
        widths[c] += 10;
    }
    // With the flag shown, its column is at most 18 characters of 12 pixels plus padding, 226
    // pixels; longer flags wrap and make their row taller.
    if (withFlag) widths[flagColumn] = std::min(widths[flagColumn], TextPixels * FlagLineCharacters + 10.0);
    double total = 0;
    for (double w : widths) total += w;
    // For example, columns totalling 1200 pixels on a 768-pixel page are drawn at 0.64 of their
    // size; a narrower table is never enlarged.
    const double shrink = std::min(1.0, pages.Width() / total);
    // The trend runs over TrendDays days ending with today: with 14 trend days, first is 13 days
    // before today.
    const QDate first = printed.Today.addDays(1 - TrendDays);
    const QString period = ClassPeriod(summary);

    // A row is as tall as its wrapped flag needs.
    auto heightOf = [&](const TableRow& cells) {
        if (!withFlag) return double(RowHeight);
        const QRectF room(0, 0, widths[flagColumn] - 10, 1000);
        // The wrapped flag is measured at its column's width less padding, and 8 pixels are added
        // for space above and below.
        const double flag = metrics.boundingRect(room, Qt::TextWordWrap, Utf8(cells[flagColumn])).height() + 8;
        return std::max<double>(RowHeight, flag);
    };
    auto drawRow = [&](double top, const TableRow& cells, bool isHeader, const PupilSummary* pupil) {
        const double height = isHeader ? RowHeight : heightOf(cells);
        painter.save();
        painter.translate(0, top);
        // Scaling after the translate keeps top in page units while the cells are laid out at
        // their unshrunk widths.
        painter.scale(shrink, shrink);
        double x = 0;
        painter.setFont(isHeader ? bold : font);
        for (size_t c = 0; c < header.size(); ++c) {
            const QRectF cell(x, 0, widths[c], height);
            if (isHeader) painter.fillRect(cell, QColor(0xEE, 0xEE, 0xEE));
            painter.setPen(QColor(0x99, 0x99, 0x99));
            painter.drawRect(cell);
            painter.setPen(Qt::black);
            // A column for which the row has no text is drawn as an empty box.
            if (c < cells.size()) {
                const QString text = Utf8(cells[c]);
                bool number = false;
                // A cell whose whole text reads as a number is right-aligned; any other text is
                // left-aligned.
                text.toDouble(&number);
                painter.drawText(cell.adjusted(5, 0, -5, 0),
                                 Qt::AlignVCenter | Qt::TextWordWrap | (number ? Qt::AlignRight : Qt::AlignLeft), text);
            }
            x += widths[c];
        }
        if (pupil != nullptr) {
            // After the loop x is the table's full unshrunk width, so the charts go into the last
            // two columns.
            const double chartsLeft = x - 2 * ChartColumn;
            DrawChart(painter, ShareTrendChart(pupil->Days, first, printed.Today),
                      QRectF(chartsLeft + 2, 2, ChartColumn - 4, height - 4), TextPixels);
            DrawChart(painter, MistakeMixChart({{QString(), pupil->All.Mistakes}}, true),
                      QRectF(chartsLeft + ChartColumn + 2, 4, ChartColumn - 4, height - 8), TextPixels);
        }
        painter.restore();
        // The height is returned in page units, matching the y it is added to.
        return height * shrink;
    };

    pages.Begin(period, withFlag);
    double y = pages.Title(0, QString::fromUtf8("まとめ　クラス"),
                           QString::fromUtf8("期間 ") + period + QString::fromUtf8("　印刷 ") + printed.Today.toString("yyyy/M/d"));
    // The class's mistake kinds first, so they stay on the class page.
    const double chartHeight = 150;
    // The class chart is drawn before any row, so it always lands on the first page.
    DrawChart(painter, ClassMistakesChart(summary, printed.Today), QRectF(0, y, pages.Width(), chartHeight), TextPixels);
    y += chartHeight + 8;
    y += drawRow(y, header, true, nullptr);
    for (size_t r = 0; r < rows.size(); ++r) {
        // A row that would run past the foot starts a new page, which repeats the title, marked as
        // continued, and the header row.
        if (y + heightOf(rows[r]) * shrink > pages.BodyHeight()) {
            pages.Begin(period, withFlag);
            y = pages.Title(0, QString::fromUtf8("まとめ　クラス（つづき）"), QString::fromUtf8("期間 ") + period);
            y += drawRow(y, header, true, nullptr);
        }
        y += drawRow(y, rows[r], false, &summary.at(printed.Order[r]));
    }
}

void TeachersPupilPage(Pages& pages, const PrintedSummary& printed, const std::string& name)
{
    const PupilSummary& pupil = printed.Summary->at(name);
    const bool hidden = static_cast<bool>(printed.HiddenName);
    // A flag is looked for only when names are shown.
    const auto flag = hidden ? std::nullopt : FindStuck(pupil);
    const QString period = PupilPage::Period(pupil);
    pages.Begin(period, !hidden);
    double y = pages.Title(0, hidden ? printed.HiddenName(name) : Utf8(name),
                           flag ? QString::fromUtf8("つまずき：") + Utf8(StuckWords(*flag)) : QString(), true);
    y = pages.Line(y, QString::fromUtf8("期間 ") + period);

    const auto days = LatestDays(pupil.Days, PupilPage::ChartDays);
    const double width = pages.Width(), chartHeight = 190;
    QChart* share = PupilShareChart(days);
    QChart* seconds = PupilSecondsChart(days);
    QChart* mistakes = PupilMistakesChart(days);
    // Each chart's labels are fitted to the width it is drawn at: half the page for the first two
    // and the whole page for the mistakes.
    FitDayLabels(share, width / 2, TextPixels - 1);
    FitDayLabels(seconds, width / 2, TextPixels - 1);
    FitDayLabels(mistakes, width, TextPixels - 1);
    DrawChart(pages.Painter(), share, QRectF(0, y, width / 2, chartHeight), TextPixels - 1);
    DrawChart(pages.Painter(), seconds, QRectF(width / 2, y, width / 2, chartHeight), TextPixels - 1);
    y += chartHeight + 4;
    DrawChart(pages.Painter(), mistakes, QRectF(0, y, width, chartHeight), TextPixels - 1);
    y += chartHeight + 10;

    const std::vector<TableRow> levels = PupilPage::LevelsTableRows(pupil);
    QTextDocument levelsText;
    levelsText.setHtml("<b>" + QString::fromUtf8("レベルごと") + "</b>" +
                       HtmlRows(PupilPage::LevelsTableHeader(), levels, 0, levels.size()));
    const double levelsHeight = pages.HtmlHeight(levelsText);
    pages.Html(levelsText, y);
    y += levelsHeight + 10;
    // A page with a hidden name ends after the level table.
    if (hidden) return;

    // As many of the newest wrong answers as the page holds.
    const TableRow wrongHeader = PupilPage::WrongAnswersHeader();
    // Without a WrongRowsOf function the pupil has no wrong-answer rows, and only the title is
    // printed.
    const std::vector<TableRow> wrong = printed.WrongRowsOf ? printed.WrongRowsOf(name) : std::vector<TableRow>{};
    auto wrongHtml = [&](size_t shown) {
        QString title = QString::fromUtf8("まちがえた答え（新しい順");
        // The title gives the number shown and the total only when some rows are left out.
        if (shown < wrong.size()) title += QString::fromUtf8("、%1件。全%2件").arg(shown).arg(wrong.size());
        title += QString::fromUtf8("）");
        return "<b>" + title + "</b>" + HtmlRows(wrongHeader, wrong, 0, shown);
    };
    const double room = pages.BodyHeight() - y;
    // A binary search for the most rows that fit between y and the foot, measuring each trial with
    // its own title. Rounding mid up lets low = mid always move on. With 10 rows and room for 6:
    // mid 5 fits, 8 does not, 6 fits, 7 does not, so 6 rows are shown.
    size_t low = 0, high = wrong.size();
    while (low < high) {
        const size_t mid = (low + high + 1) / 2;
        QTextDocument trial;
        trial.setHtml(wrongHtml(mid));
        if (pages.HtmlHeight(trial) <= room) low = mid;
        else high = mid - 1;
    }
    QTextDocument wrongText;
    wrongText.setHtml(wrongHtml(low));
    pages.Html(wrongText, y);
}

// For the parents: what was practised, the first-try share week by week
// and the kinds of mistake in plain words; no flag and no classmates.
void ParentsPage(Pages& pages, const PrintedSummary& printed, const std::string& name)
{
    const PupilSummary& pupil = printed.Summary->at(name);
    const QString period = PupilPage::Period(pupil);
    pages.Begin(period, false);
    double y = pages.Title(0, Utf8(name) + QString::fromUtf8(" さんの学習のようす"), QString::fromUtf8("保護者用"));
    y = pages.Line(y, QString::fromUtf8("期間 ") + period + QString::fromUtf8("　小数のわり算の練習"));

    // Larger than the teacher's pages: a page to be read at home. A week or
    // a level of few questions says so, rather than a share of two answers.
    auto shareCell = [](const Totals& totals) {
        // A level or week with fewer finished questions than ParentsShareMinimumQuestions shows a
        // word in place of a percentage.
        if (totals.Finished() < ParentsShareMinimumQuestions)
            return QString::fromUtf8("少ない");
        return QString::number(FirstTryPercent(totals), 'f', 0) + "%";
    };
    QString html = "<div style=\"font-size:15px\"><b>" + QString::fromUtf8("練習したこと") + "</b><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr><th>" +
                   QString::fromUtf8("練習した問題") + "</th><th>" + QString::fromUtf8("といた問題") + "</th><th>" +
                   QString::fromUtf8("1回目で正解") + "</th></tr>";
    for (const auto& [level, totals] : pupil.Levels) {
        // Levels with no finished question are left out of the table.
        if (totals.Finished() == 0) continue;
        html += "<tr><td>" + Utf8(std::string(LevelForParents(level))).toHtmlEscaped() + "</td><td align=\"right\">" +
                QString::number(totals.Finished()) + "</td><td align=\"right\">" + shareCell(totals) + "</td></tr>";
    }
    html += "</table><br><b>" + QString::fromUtf8("1回目で正解した割合（週ごと）") +
            "</b><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr><th>" + QString::fromUtf8("週") + "</th><th>" +
            QString::fromUtf8("といた問題") + "</th><th>" + QString::fromUtf8("1回目で正解") + "</th></tr>";
    // Week keys are ISO dates, so the weeks come out oldest first.
    for (const auto& [week, totals] : WeeklyTotals(pupil)) {
        if (totals.Finished() == 0) continue;
        // Each week is shown by its Monday as M/d, followed by a wave dash.
        html += "<tr><td>" + DayOfText(week).toString("M/d") + QString::fromUtf8("〜") + "</td><td align=\"right\">" +
                QString::number(totals.Finished()) + "</td><td align=\"right\">" + shareCell(totals) + "</td></tr>";
    }
    html += "</table><br><b>" + QString::fromUtf8("まちがいの種類") +
            "</b><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr><th>" + QString::fromUtf8("どんなまちがいか") +
            "</th><th>" + QString::fromUtf8("回数") + "</th></tr>";
    // Only the kinds of mistake the pupil has made at least once get a row.
    for (int kind = 0; kind < MistakeKinds; ++kind) {
        const long count = pupil.All.Mistakes[static_cast<size_t>(kind)];
        if (count == 0) continue;
        html += "<tr><td>" + Utf8(std::string(MistakeExplanation(static_cast<Mistake>(kind)))).toHtmlEscaped() +
                "</td><td align=\"right\">" + QString::number(count) + "</td></tr>";
    }
    html += "</table></div>";
    QTextDocument text;
    text.setHtml(html);
    pages.HtmlHeight(text);
    pages.Html(text, y + 6);
}

}  // namespace

// Gives the name each print choice is shown with; a value outside the listed choices gets an empty
// string.
QString PrintChoiceName(PrintChoice choice)
{
    switch (choice) {
    case PrintChoice::ClassPage: return QString::fromUtf8("クラスのページだけ");
    case PrintChoice::ClassAndPupils: return QString::fromUtf8("クラスと全員のページ");
    case PrintChoice::ParentsPages: return QString::fromUtf8("全員の保護者用ページ");
    case PrintChoice::Pupil: return QString::fromUtf8("この児童のページ");
    case PrintChoice::PupilForParents: return QString::fromUtf8("この児童の保護者用ページ");
    }
    return {};
}

std::vector<std::pair<std::string, Totals>> WeeklyTotals(const PupilSummary& pupil)
{
    std::map<std::string, Totals> weeks;
    for (const auto& [day, totals] : pupil.Days) {
        const QDate date = DayOfText(day);
        // Day keys that do not read as dates are skipped; each valid day's totals are added to the
        // totals of its week's Monday.
        if (date.isValid()) weeks[DayText(WeekStart(date))].Add(totals);
    }
    return {weeks.begin(), weeks.end()};
}

void PrintSummary(QPrinter& printer, const PrintedSummary& printed, PrintChoice choice)
{
    // One Pages object serves the whole print, so page numbers run on from the class pages through
    // the pupils' pages.
    Pages pages(printer);
    switch (choice) {
    case PrintChoice::ClassPage: ClassPages(pages, printed); break;
    case PrintChoice::ClassAndPupils:
        ClassPages(pages, printed);
        for (const std::string& name : printed.Order) TeachersPupilPage(pages, printed, name);
        break;
    case PrintChoice::ParentsPages:
        for (const std::string& name : printed.Order) ParentsPage(pages, printed, name);
        break;
    case PrintChoice::Pupil: TeachersPupilPage(pages, printed, printed.Pupil); break;
    case PrintChoice::PupilForParents: ParentsPage(pages, printed, printed.Pupil); break;
    }
}

}  // namespace mirute
