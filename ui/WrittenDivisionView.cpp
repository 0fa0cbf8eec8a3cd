#include "ui/WrittenDivisionView.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "ui/Canvas.h"
#include "ui/Colours.h"
#include "ui/Fonts.h"

namespace mirute {

namespace {

// Design pixels. Rows share the height, up to a size; eight rows, the most
// any level needs, still get digits of 20 pixels.
constexpr double MaxRowPitch = 30;
constexpr double ColumnShare = 0.72;   // of the row pitch: half-width digits with room between
constexpr double DigitShare = 0.82;
constexpr double BaselineShare = 0.84;   // digits sit clear of the line under their row
constexpr double BracketGap = 12;        // between the divisor and the dividend
constexpr double LineWidth = 1.5;
constexpr double PointRadius = 2.2;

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
    const double f = Factor();
    const auto px = [f](double design) { return static_cast<int>(std::lround(design * f)); };

    // The grid in the middle of the view.
    const double rowPitch = std::min(MaxRowPitch, (designSize_.height() - 4.0) / std::max(1, w.rows));
    const double columnPitch = rowPitch * ColumnShare;
    const double width = (w.lastColumn - w.firstColumn + 1) * columnPitch + BracketGap;
    const double left = std::max(0.0, (designSize_.width() - width) / 2);
    const double top = std::max(0.0, (designSize_.height() - w.rows * rowPitch) / 2);
    const auto columnLeft = [&](int column) {
        return left + (column - w.firstColumn) * columnPitch + (column >= 0 ? BracketGap : 0);
    };
    const auto rowTop = [&](int row) { return top + row * rowPitch; };
    const auto colour = [&](int itemStep) { return itemStep == step ? colours::MarkRed : colours::Black; };
    // A line of the grid as a filled band of whole device pixels.
    const int lineWidth = std::max(1, px(LineWidth));
    const auto hLine = [&](double x1, double x2, double y, const QColor& c) {
        painter.fillRect(QRect(px(x1), px(y) - lineWidth / 2, px(x2) - px(x1), lineWidth), c);
    };

    QFont font = MakeFont(FontFace::Gothic, 16);
    font.setPixelSize(std::max(1, px(rowPitch * DigitShare)));
    painter.setFont(font);
    std::vector<bool> marked(w.cells.size(), false);
    if (step >= 0 && step < static_cast<int>(w.steps.size()))
        for (size_t i : w.steps[static_cast<size_t>(step)].marked) marked[i] = true;

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (size_t i = 0; i < w.cells.size(); ++i) {
        const WorkedCell& cell = w.cells[i];
        if (cell.step > step) continue;
        const QColor c = marked[i] ? colours::MarkRed : colours::Black;
        const double x = columnLeft(cell.column), y = rowTop(cell.row);
        if (cell.text == '.') {
            // At the lower right of its digit, in the gap to the next column.
            const QPointF centre((x + columnPitch - 0.5) * f, (y + rowPitch * BaselineShare - PointRadius) * f);
            painter.setPen(Qt::NoPen);
            painter.setBrush(c);
            painter.drawEllipse(centre, PointRadius * f, PointRadius * f);
        } else {
            painter.setPen(c);
            const QString digit(QChar(cell.text));
            const int advance = painter.fontMetrics().horizontalAdvance(digit);
            const int centre = px(x + columnPitch / 2);
            painter.drawText(QPoint(centre - advance / 2, px(y + rowPitch * BaselineShare)), digit);
        }
    }

    for (const WorkedLine& line : w.lines) {
        if (line.step > step) continue;
        const double y = rowTop(line.row + 1);
        if (line.row == 0) {
            // The bar over the dividend as written so far (it grows with the
            // zeros added), and the bracket down from its left end, curving
            // right, between the divisor and the dividend.
            int end = 0;
            for (const WorkedCell& cell : w.cells)
                if (cell.row == 1 && cell.step <= step) end = std::max(end, cell.column);
            const double x0 = columnLeft(0) - BracketGap + 3;
            hLine(x0, columnLeft(std::min(end, line.toColumn)) + columnPitch, y, colour(line.step));
            QPainterPath bracket;
            bracket.moveTo(x0 * f, y * f);
            bracket.quadTo((x0 + BracketGap * 0.75) * f, (y + rowPitch / 2) * f, x0 * f, (y + rowPitch - 1) * f);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(colour(line.step), lineWidth, Qt::SolidLine, Qt::FlatCap));
            painter.drawPath(bracket);
        } else {
            hLine(columnLeft(line.fromColumn), columnLeft(line.toColumn) + columnPitch, y, colour(line.step));
        }
    }
}

}  // namespace mirute
