/*
 * Lays out the summary on paper: a class table that runs over as many sheets as it needs, then one
 * sheet for each pupil. Pages holds the printer and one painter for the whole job. The painter is
 * scaled so that drawing is in units of 96 per inch whatever the printer's resolution, and Pages
 * gives the page's size in those units. ClassPages and PupilPageOnPaper draw from the top of a
 * page with a running y and ask for a new sheet when the next piece would not fit. PrintSummary
 * calls them in order and starts a new sheet before each pupil.
 */
#include "ui/summary/SummaryPrint.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#include <algorithm>

#include "records/summary/Stuck.h"
#include "ui/Fonts.h"
#include "ui/summary/ClassPage.h"
#include "ui/summary/PupilPage.h"
#include "ui/summary/SummaryCharts.h"
#include "ui/summary/SummaryDays.h"

namespace mirute {
namespace {

// The page is laid out in pixels of 96 per inch, whatever the printer's
// resolution.
constexpr double LayoutDpi = 96;
// Sizes in layout pixels: the text and title heights, the height of a class row, and the width of
// each chart column.
constexpr int TextPixels = 12, TitlePixels = 20, RowHeight = 34, ChartColumn = 96;
// The widest a flag's line grows, in characters; its words wrap.
constexpr int FlagLineCharacters = 18;

QFont PrintFont(int pixels, bool bold = false)
{
    // The default face at 9 points, then set in pixels, so the text keeps its size in layout units
    // once the painter is scaled.
    QFont font = MakeFont(FontFace::Default, 9, bold);
    font.setPixelSize(pixels);
    return font;
}

class Pages {
public:
    Pages(QPrinter& printer) : printer_(printer), painter_(&printer)
    {
        // For a 600 dpi printer the scale is 6.25, so a printable width of 4800 device pixels
        // becomes 768 layout pixels.
        const double scale = printer.resolution() / LayoutDpi;
        painter_.scale(scale, scale);
        const QRectF paper = printer.pageLayout().paintRectPixels(printer.resolution());
        size_ = QSizeF(paper.width() / scale, paper.height() / scale);
    }

    QPainter& Painter() { return painter_; }
    QSizeF Size() const { return size_; }
    void NewPage()
    {
        printer_.newPage();
    }

    // Draws a title line at y and returns the y below it.
    double Title(double y, const QString& text, const QString& right = {}, bool alert = false)
    {
        // The line is 32 high (20 × 1.6), so a title at y 0 returns 38, leaving a gap of 6.
        painter_.setFont(PrintFont(TitlePixels, true));
        const QRectF line(0, y, size_.width(), TitlePixels * 1.6);
        painter_.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, text);
        if (!right.isEmpty()) {
            // The right-hand text is red when alert is set, and the pen goes back to black for
            // whatever is drawn next.
            painter_.setPen(alert ? QColor(0xB0, 0, 0) : QColor(Qt::black));
            painter_.drawText(line, Qt::AlignRight | Qt::AlignVCenter, right);
            painter_.setPen(Qt::black);
        }
        return line.bottom() + 6;
    }

    // An HTML text laid out to the page's width: its height, and drawing it.
    double HtmlHeight(QTextDocument& document) const
    {
        // Setting the width makes the document lay itself out, so the height returned is the
        // height at the page's width.
        document.setDefaultFont(PrintFont(TextPixels - 1));
        document.setTextWidth(size_.width());
        return document.size().height();
    }
    void Html(QTextDocument& document, double y)
    {
        // Called for its layout, so the document is drawn with the same font and width that its
        // height was measured with.
        HtmlHeight(document);
        painter_.save();
        painter_.translate(0, y);
        document.drawContents(&painter_);
        painter_.restore();
    }

private:
    QPrinter& printer_;
    QPainter painter_;
    QSizeF size_;
};

// Writes the header, then only the rows from first up to, but not including, end. Every cell is
// escaped, so a name cannot break the markup.
QString HtmlRows(const TableRow& header, const std::vector<TableRow>& rows, size_t first, size_t end)
{
    QString html = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\"><tr>";
    for (const std::string& cell : header) html += "<th>" + QString::fromStdString(cell).toHtmlEscaped() + "</th>";
    html += "</tr>";
    for (size_t r = first; r < end; ++r) {
        html += "<tr>";
        for (const std::string& cell : rows[r]) html += "<td>" + QString::fromStdString(cell).toHtmlEscaped() + "</td>";
        html += "</tr>";
    }
    return html + "</table>";
}

void ClassPages(Pages& pages, const PrintedSummary& printed)
{
    QPainter& painter = pages.Painter();
    const ClassSummary& summary = *printed.Summary;
    const TableRow header = ClassPage::Header();
    std::vector<TableRow> rows;
    // The rows follow printed.Order, the order shown on screen.
    for (const std::string& name : printed.Order) {
        rows.push_back(ClassPage::Row(name, summary.at(name)));
    }

    // Each text column as wide as its widest cell; the whole table shrunk
    // to the page's width when wider.
    const QFont font = PrintFont(TextPixels), bold = PrintFont(TextPixels, true);
    const QFontMetricsF metrics(font), boldMetrics(bold);
    // The last two columns hold charts and keep ChartColumn's width. The other columns are
    // measured, with bold for the header and plain for the cells, and each gets 10 more for
    // padding.
    const size_t textColumns = header.size() - 2;
    std::vector<double> widths(header.size(), ChartColumn);
    for (size_t c = 0; c < textColumns; ++c) {
        widths[c] = boldMetrics.horizontalAdvance(QString::fromStdString(header[c]));
        for (const TableRow& row : rows) widths[c] = std::max(widths[c], metrics.horizontalAdvance(QString::fromStdString(row[c])));
        widths[c] += 10;
    }
    // The flag column, the last text column, is capped at 18 characters' width (226); longer flags
    // wrap inside their cell.
    widths[textColumns - 1] = std::min(widths[textColumns - 1], TextPixels * FlagLineCharacters + 10.0);
    double total = 0;
    for (double w : widths) total += w;
    // A table 1000 wide on a page 768 wide is drawn at 0.768 of its size; a narrower table is
    // never enlarged.
    const double shrink = std::min(1.0, pages.Size().width() / total);
    const QDate first = printed.Today.addDays(1 - TrendDays);

    double y = pages.Title(0, QString::fromUtf8("まとめ　クラス"), printed.Today.toString("yyyy-MM-dd"));
    // Each row is drawn at its own top using the unshrunk widths and then scaled, so cells, text
    // and charts all shrink together.
    auto drawRow = [&](double top, const TableRow& cells, bool isHeader, const PupilSummary* pupil) {
        painter.save();
        painter.translate(0, top);
        painter.scale(shrink, shrink);
        double x = 0;
        painter.setFont(isHeader ? bold : font);
        for (size_t c = 0; c < header.size(); ++c) {
            const QRectF cell(x, 0, widths[c], RowHeight);
            if (isHeader) painter.fillRect(cell, QColor(0xEE, 0xEE, 0xEE));
            painter.setPen(QColor(0x99, 0x99, 0x99));
            painter.drawRect(cell);
            painter.setPen(Qt::black);
            if (c < cells.size()) {
                const QString text = QString::fromStdString(cells[c]);
                bool number = false;
                // A cell that reads as a number is aligned right, and any other cell left.
                text.toDouble(&number);
                painter.drawText(cell.adjusted(5, 0, -5, 0),
                                 Qt::AlignVCenter | Qt::TextWordWrap | (number ? Qt::AlignRight : Qt::AlignLeft), text);
            }
            x += widths[c];
        }
        if (pupil != nullptr) {
            // The two chart columns are the last two, ending at x.
            const double chartsLeft = x - 2 * ChartColumn;
            DrawChart(painter, ShareTrendChart(pupil->Days, first, printed.Today),
                      QRectF(chartsLeft + 2, 2, ChartColumn - 4, RowHeight - 4), TextPixels);
            DrawChart(painter, MistakeMixChart({{QString(), pupil->All.Mistakes}}, true),
                      QRectF(chartsLeft + ChartColumn + 2, 4, ChartColumn - 4, RowHeight - 8), TextPixels);
        }
        painter.restore();
    };
    // Rows step by their shrunk height, so a page holds more rows when the table is shrunk.
    const double rowHeight = RowHeight * shrink;
    drawRow(y, header, true, nullptr);
    y += rowHeight;
    for (size_t r = 0; r < rows.size(); ++r) {
        // A row that would pass the bottom starts a new sheet, with a continuation title and the
        // header again.
        if (y + rowHeight > pages.Size().height()) {
            pages.NewPage();
            y = pages.Title(0, QString::fromUtf8("まとめ　クラス（つづき）"));
            drawRow(y, header, true, nullptr);
            y += rowHeight;
        }
        drawRow(y, rows[r], false, &summary.at(printed.Order[r]));
        y += rowHeight;
    }

    // The class's mistake kinds, this week and over all records.
    const double chartHeight = 200;
    // The class chart needs 212 below the last row (a gap of 12 and 200 of chart); otherwise it
    // goes to the top of a new sheet.
    if (y + 12 + chartHeight > pages.Size().height()) {
        pages.NewPage();
        y = 0;
    }
    DrawChart(painter, ClassMistakesChart(summary, printed.Today), QRectF(0, y + 12, pages.Size().width(), chartHeight), TextPixels);
}

void PupilPageOnPaper(Pages& pages, const PrintedSummary& printed, const std::string& name)
{
    const PupilSummary& pupil = printed.Summary->at(name);
    const auto flag = FindStuck(pupil);
    // The pupil's flag, if there is one, stands at the right of the title in red.
    double y = pages.Title(0, QString::fromStdString(name),
                           flag ? QString::fromUtf8("つまずき：") + QString::fromStdString(StuckWords(*flag)) : QString(), true);

    const auto days = LatestDays(pupil.Days, PupilPage::ChartDays);
    const double width = pages.Size().width(), chartHeight = 210;
    DrawChart(pages.Painter(), PupilDaysChart(days), QRectF(0, y, width, chartHeight), TextPixels - 1);
    y += chartHeight + 4;
    DrawChart(pages.Painter(), PupilMistakesChart(days), QRectF(0, y, width, chartHeight), TextPixels - 1);
    y += chartHeight + 10;

    TableRow levelsHeader = LevelsHeader();
    levelsHeader.erase(levelsHeader.begin());
    const std::vector<TableRow> levels = LevelRowsOf(pupil);
    QTextDocument levelsText;
    levelsText.setHtml("<b>" + QString::fromUtf8("レベルごと") + "</b>" + HtmlRows(levelsHeader, levels, 0, levels.size()));
    const double levelsHeight = pages.HtmlHeight(levelsText);
    pages.Html(levelsText, y);
    y += levelsHeight + 10;

    // As many of the latest wrong answers as the page holds.
    const TableRow wrongHeader = PupilPage::WrongAnswersHeader();
    // With no WrongRowsOf given, the table has only its header.
    const std::vector<TableRow> wrong = printed.WrongRowsOf ? printed.WrongRowsOf(name) : std::vector<TableRow>{};
    auto wrongHtml = [&](size_t shown) {
        QString title = QString::fromUtf8("まちがえた答え");
        if (shown < wrong.size())
            title += QString::fromUtf8("（新しい%1件。全%2件）").arg(shown).arg(wrong.size());
        // shown counts rows back from the end of wrong, so the last rows are the ones kept. When
        // some are left out, the title gives how many are shown and the total.
        return "<b>" + title + "</b>" + HtmlRows(wrongHeader, wrong, wrong.size() - shown, wrong.size());
    };
    const double room = pages.Size().height() - y;
    // A binary search for the most rows whose table fits in the room left. mid rounds up so that
    // setting low to mid always moves the search on. With 50 rows and room for 23, low ends at 23;
    // if no row fits, low stays 0.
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

}  // namespace

void PrintSummary(QPrinter& printer, const PrintedSummary& printed)
{
    // One Pages for the whole job, so every sheet shares the same painter and scale.
    Pages pages(printer);
    ClassPages(pages, printed);
    for (const std::string& name : printed.Order) {
        // Each pupil starts on a fresh sheet after the class pages.
        pages.NewPage();
        PupilPageOnPaper(pages, printed, name);
    }
}

}  // namespace mirute
