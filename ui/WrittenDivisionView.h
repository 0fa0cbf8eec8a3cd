#pragma once
#include <QFont>
#include <QPainter>
#include <QRect>
#include <QWidget>

#include "problems/WorkedDivision.h"

namespace mirute {

class Canvas;

// Draws a worked division up to one step, the step's new part in the
// highlight colour. Everything is placed in design pixels and drawn at the
// canvas's scale in device pixels, so digits and lines stay crisp.
class WrittenDivisionView : public QWidget {
public:
    WrittenDivisionView(QWidget* parent, const Canvas* canvas, const QRect& design);

    void Show(const WorkedDivision* division, int step);
    int ShownStep() const { return step_; }
    // Paints the division up to a step, in the view's pixels; the painter
    // may be any device of the view's size or larger.
    void Paint(QPainter& painter, int step) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double Factor() const;

    const Canvas* canvas_;
    QSize designSize_;
    const WorkedDivision* division_ = nullptr;
    int step_ = 0;
};

}  // namespace mirute
