#pragma once
#include <QFont>
#include <QPainter>
#include <QRect>
#include <QWidget>
#include <vector>

#include "problems/WorkedDivision.h"

namespace mirute {

class Canvas;

// Draws a worked division up to one step, the step's new part in the
// highlight colour. The digits are in the board's font, as large as the
// view's height allows and never smaller than the board's problem line.
// Everything is placed in design pixels and drawn at the canvas's scale in
// device pixels, so digits and lines stay crisp.
class WrittenDivisionView : public QWidget {
public:
    WrittenDivisionView(QWidget* parent, const Canvas* canvas, const QRect& design);

    void Show(const WorkedDivision* division, int step);
    int ShownStep() const { return step_; }
    // Paints the division up to a step, in the view's pixels; the painter
    // may be any device of the view's size or larger.
    void Paint(QPainter& painter, int step) const;

    // The digits' font as drawn now, in device pixels, and the box of a
    // cell's digit in the view's pixels.
    QFont DigitFont() const;
    QRect CellBox(int row, int column) const;

private:
    struct Layout {
        double font = 0;          // pixel size of the digits
        double columnPitch = 0;
        double bracketGap = 0;
        double left = 0;
        double inkTop = 0;        // of a digit, above its baseline
        double digitHeight = 0;   // of a digit's ink
        double lineGap = 0;       // between two rows with a line between them
        std::vector<double> rowTop;     // top of each row's digits
        std::vector<double> lineBelow;  // where a line under each row goes
    };
    Layout Arrange() const;   // in design pixels
    double Factor() const;

    void paintEvent(QPaintEvent* event) override;

    const Canvas* canvas_;
    QSize designSize_;
    const WorkedDivision* division_ = nullptr;
    int step_ = 0;
};

}  // namespace mirute
