#include "ui/drill/WrittenDivisionView.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "ui/drill/Canvas.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/Fonts.h"

namespace mirute {

namespace {

// Sizes in design pixels, or as shares of the digits' font size.
constexpr double BoardPoints = 24;   // the board's problem line: the smallest the digits get
constexpr double MaxFont = 64;
constexpr double ColumnShare = 0.7;      // half-width digits with room between
constexpr double LineGapShare = 0.3;     // between two rows with a line between them
constexpr double RowGapShare = 0.08;     // between two rows without
constexpr double BracketShare = 0.42;    // between the divisor and the dividend
constexpr double PointShare = 0.075;     // the point's radius
constexpr double LineShare = 0.05;
constexpr double Margin = 1;

QFont BoardFont() { return MakeFont(FontFace::Gothic, BoardPoints); }

// The height of the digits' ink above the baseline and below it, per pixel
// of font size.
std::pair<double, double> DigitInkShares()
{
    QFont font = BoardFont();
    font.setPixelSize(200);
    const QRectF ink = QFontMetricsF(font).tightBoundingRect("0123456789");
    return {-ink.top() / 200, std::max(0.0, ink.bottom()) / 200};
}

}  // namespace

WrittenDivisionView::WrittenDivisionView(QWidget* parent, const Canvas* canvas, const QRect& design)
    : QWidget(parent), canvas_(canvas), designSize_(design.size())
{
    setGeometry(design);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void WrittenDivisionView::Show(const WorkedDivision* division, int step)
{
    division_ = division;
    step_ = step;
    update();
}

double WrittenDivisionView::Factor() const { return canvas_ ? canvas_->Scale() : 1.0; }

WrittenDivisionView::Layout WrittenDivisionView::Arrange() const
{
    Layout l;
    if (!division_) return l;
    const WorkedDivision& w = *division_;
    const int rows = std::max(1, w.rows);
    const int columns = w.lastColumn - w.firstColumn + 1;
    static const auto [above, below] = DigitInkShares();

    // The bar under the quotient and each subtraction's line need room
    // between their rows.
    std::vector<bool> lineUnder(static_cast<size_t>(rows), false);
    lineUnder[0] = true;
    for (const WorkedLine& line : w.lines)
        if (line.row >= 0 && line.row < rows) lineUnder[static_cast<size_t>(line.row)] = true;
    double gapShares = 0;
    for (int r = 0; r + 1 < rows; ++r) gapShares += lineUnder[static_cast<size_t>(r)] ? LineGapShare : RowGapShare;

    const double height = designSize_.height() - 2 * Margin, width = designSize_.width() - 2 * Margin;
    const double byHeight = height / (rows * (above + below) + gapShares);
    const double byWidth = width / (columns * ColumnShare + BracketShare);
    l.font = std::max(static_cast<double>(PointsToPixels(BoardPoints)), std::min({MaxFont, byHeight, byWidth}));
    // At the smallest size the rows close up rather than the digits shrink.
    const double gapScale =
        gapShares > 0 ? std::clamp((height - rows * (above + below) * l.font) / (gapShares * l.font), 0.0, 1.0) : 1.0;

    l.lineGap = LineGapShare * gapScale * l.font;
    l.columnPitch = l.font * ColumnShare;
    l.bracketGap = l.font * BracketShare;
    l.inkTop = above * l.font;
    l.digitHeight = (above + below) * l.font;
    double y = 0, gap = 0;
    for (int r = 0; r < rows; ++r) {
        l.rowTop.push_back(y);
        y += (above + below) * l.font;
        gap = (lineUnder[static_cast<size_t>(r)] ? LineGapShare : RowGapShare) * gapScale * l.font;
        l.lineBelow.push_back(y + gap / 2);
        y += gap;
    }
    const double top = std::max(Margin, (designSize_.height() - (y - gap)) / 2);
    for (int r = 0; r < rows; ++r) {
        l.rowTop[static_cast<size_t>(r)] += top;
        l.lineBelow[static_cast<size_t>(r)] += top;
    }
    const double gridWidth = columns * l.columnPitch + l.bracketGap;
    l.left = std::max(Margin, (designSize_.width() - gridWidth) / 2);
    return l;
}

QFont WrittenDivisionView::DigitFont() const
{
    QFont font = BoardFont();
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(Arrange().font * Factor()))));
    return font;
}

QRect WrittenDivisionView::CellBox(int row, int column) const
{
    if (!division_ || row < 0 || row >= division_->rows) return {};
    const Layout l = Arrange();
    const double f = Factor();
    const double x = l.left + (column - division_->firstColumn) * l.columnPitch + (column >= 0 ? l.bracketGap : 0);
    const double top = l.rowTop[static_cast<size_t>(row)];
    return QRectF(x * f, top * f, l.columnPitch * f, (l.digitHeight) * f).toAlignedRect();
}

void WrittenDivisionView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), colours::White);
    if (division_) Paint(painter, step_);
}

void WrittenDivisionView::Paint(QPainter& painter, int step) const
{
    if (!division_) return;
    const WorkedDivision& w = *division_;
    const Layout l = Arrange();
    const double f = Factor();
    const auto px = [f](double design) { return static_cast<int>(std::lround(design * f)); };
    const auto columnLeft = [&](int column) {
        return l.left + (column - w.firstColumn) * l.columnPitch + (column >= 0 ? l.bracketGap : 0);
    };
    const auto colour = [&](int itemStep) { return itemStep == step ? colours::MarkRed : colours::Black; };
    // A line of the grid as a filled band of whole device pixels.
    // Thinner where the rows close up, so it never touches a digit.
    const int lineWidth = std::max(1, std::min(px(std::max(1.5, LineShare * l.font)), px(l.lineGap) - 2));
    const auto hLine = [&](double x1, double x2, double y, const QColor& c) {
        painter.fillRect(QRect(px(x1), px(y) - lineWidth / 2, px(x2) - px(x1), lineWidth), c);
    };

    painter.setFont(DigitFont());
    std::vector<bool> marked(w.cells.size(), false);
    if (step >= 0 && step < static_cast<int>(w.steps.size()))
        for (size_t i : w.steps[static_cast<size_t>(step)].marked) marked[i] = true;

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const double pointRadius = PointShare * l.font;
    for (size_t i = 0; i < w.cells.size(); ++i) {
        const WorkedCell& cell = w.cells[i];
        if (cell.step > step) continue;
        const QColor c = marked[i] ? colours::MarkRed : colours::Black;
        const double x = columnLeft(cell.column);
        const double baseline = l.rowTop[static_cast<size_t>(cell.row)] + l.inkTop;
        if (cell.text == '.') {
            // At the lower right of its digit, in the gap to the next column.
            const QPointF centre((x + l.columnPitch - 0.2 * pointRadius) * f, (baseline - pointRadius) * f);
            painter.setPen(Qt::NoPen);
            painter.setBrush(c);
            painter.drawEllipse(centre, pointRadius * f, pointRadius * f);
        } else {
            painter.setPen(c);
            const QString digit(QChar(cell.text));
            const int advance = painter.fontMetrics().horizontalAdvance(digit);
            painter.drawText(QPoint(px(x + l.columnPitch / 2) - advance / 2, px(baseline)), digit);
        }
    }

    for (const WorkedLine& line : w.lines) {
        if (line.step > step) continue;
        const double y = l.lineBelow[static_cast<size_t>(line.row)];
        if (line.row == 0) {
            // The bar over the dividend as written so far (it grows with the
            // zeros added), and the bracket down from its left end, curving
            // right, between the divisor and the dividend.
            int end = 0;
            for (const WorkedCell& cell : w.cells)
                if (cell.row == 1 && cell.step <= step) end = std::max(end, cell.column);
            const double x0 = columnLeft(0) - l.bracketGap * 0.75;
            hLine(x0, columnLeft(std::min(end, line.toColumn)) + l.columnPitch, y, colour(line.step));
            const double bottom = l.lineBelow.size() > 1 ? l.lineBelow[1] : y + l.font;
            QPainterPath bracket;
            bracket.moveTo(x0 * f, y * f);
            bracket.quadTo((x0 + l.bracketGap * 0.7) * f, ((y + bottom) / 2) * f, x0 * f, bottom * f);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(colour(line.step), lineWidth, Qt::SolidLine, Qt::FlatCap));
            painter.drawPath(bracket);
        } else {
            hLine(columnLeft(line.fromColumn), columnLeft(line.toColumn) + l.columnPitch, y, colour(line.step));
        }
    }
}

}  // namespace mirute
