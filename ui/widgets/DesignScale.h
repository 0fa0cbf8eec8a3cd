#pragma once
#include <QRect>
#include <QWidget>

namespace mirute {

// A place in design pixels shown at a scale: each edge is rounded on its
// own, so controls that touch in the design still touch when scaled.
QRect ScaledRect(const QRect& design, double factor);
int ScaledPixels(int designPixels, double factor);
// The largest factor at which a design of this size fits the room.
double FitFactor(const QSize& room, const QSize& design);
// The smallest a window of that design may become: half the design in the
// screen's own pixels, where its smallest text is still read, or the room
// the screen has where that is less.
QSize ReadableMinimum(const QSize& design, double devicePixelRatio, const QSize& room);

// The controls under one widget keep their places and font sizes in design
// pixels; one factor shows them all at that scale. A control met for the
// first time takes its present place and font as its design.
class DesignScale {
public:
    explicit DesignScale(QWidget* root) : root_(root) {}

    double Factor() const { return factor_; }
    void SetFactor(double factor);

    // Gives a control its place in design pixels and shows it there.
    void Place(QWidget* widget, const QRect& design);
    QRect DesignPlace(QWidget* widget);
    // Gives a control its font with the size in design pixels.
    void SetFont(QWidget* widget, const QFont& design);

private:
    void Apply(QWidget* widget) const;

    QWidget* root_;
    double factor_ = 1.0;
};

}  // namespace mirute
