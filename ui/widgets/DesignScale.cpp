/*
 * Shows a design laid out in fixed pixels at any scale. The free functions do the arithmetic.
 * DesignScale records each control's design rectangle and font pixel size as dynamic properties
 * the first time it meets the control. It then derives the shown geometry and font from those
 * properties and one factor. SetFactor rescales every child of the root, while Place and SetFont
 * change a single control's design.
 */
#include "ui/widgets/DesignScale.h"

#include <algorithm>
#include <cmath>

#include "ui/widgets/Controls.h"

namespace mirute {

QRect ScaledRect(const QRect& design, double factor)
{
    // Rounding the two edges rather than the width keeps neighbours touching: at factor 1.5 a box
    // from 0 to 3 and one from 3 to 6 become 0 to 5 (4.5 rounds to 5) and 5 to 9.
    const auto at = [factor](int v) { return static_cast<int>(std::lround(v * factor)); };
    const int left = at(design.x()), top = at(design.y());
    return QRect(left, top, at(design.x() + design.width()) - left, at(design.y() + design.height()) - top);
}

int ScaledPixels(int designPixels, double factor)
{
    // At least one pixel, so even a very small factor leaves a usable font size.
    return std::max(1, static_cast<int>(std::lround(designPixels * factor)));
}

double FitFactor(const QSize& room, const QSize& design)
{
    // The smaller ratio wins: a 2048 x 740 room for a 1024 x 740 design gives min(2, 1) = 1.
    return std::min(room.width() / double(design.width()), room.height() / double(design.height()));
}

QSize ReadableMinimum(const QSize& design, double devicePixelRatio, const QSize& room)
{
    const double ratio = devicePixelRatio > 0 ? devicePixelRatio : 1;
    // Example: a 1024 x 740 design at a pixel ratio of 2 gives a 256 x 185 minimum, which is then
    // cut to the room if the room is smaller.
    const QSize half(int(std::ceil(design.width() / 2.0 / ratio)), int(std::ceil(design.height() / 2.0 / ratio)));
    return half.boundedTo(room);
}

namespace {

// The design travels with the control, as two of its properties.
constexpr const char* PlaceProperty = "designPlace";
constexpr const char* FontProperty = "designFontPixels";

void SeeDesign(QWidget* widget)
{
    // A control already seen keeps the design it was first given.
    if (widget->property(PlaceProperty).isValid()) return;
    widget->setProperty(PlaceProperty, widget->geometry());
    // 0 when the widget has no font of its own; Apply reads that as leaving the inherited font
    // alone.
    widget->setProperty(FontProperty, widget->testAttribute(Qt::WA_SetFont) ? widget->font().pixelSize() : 0);
}

}  // namespace

void DesignScale::Apply(QWidget* widget) const
{
    const QRect place = ScaledRect(widget->property(PlaceProperty).toRect(), factor_);
    if (widget->geometry() != place) widget->setGeometry(place);
    // Only widgets with a recorded font size are resized; setGeometry and setFont are skipped when
    // the value is already right, which avoids needless relayout.
    if (const int fontPixels = widget->property(FontProperty).toInt(); fontPixels > 0) {
        const int pixels = ScaledPixels(fontPixels, factor_);
        if (widget->font().pixelSize() != pixels) {
            QFont font = widget->font();
            font.setPixelSize(pixels);
            widget->setFont(font);
        }
    }
    if (auto* picture = dynamic_cast<PictureBox*>(widget)) picture->SetScale(factor_);
}

void DesignScale::SetFactor(double factor)
{
    // Every control is seen before any is changed, so none is taken at a
    // place that an earlier factor gave it.
    const QList<QWidget*> widgets = root_->findChildren<QWidget*>();
    for (QWidget* widget : widgets) SeeDesign(widget);
    factor_ = factor;
    for (QWidget* widget : widgets) Apply(widget);
}

void DesignScale::Place(QWidget* widget, const QRect& design)
{
    // Seeing first also records the font size, before the place property is overwritten with the
    // new design.
    SeeDesign(widget);
    widget->setProperty(PlaceProperty, design);
    Apply(widget);
}

void DesignScale::SetFont(QWidget* widget, const QFont& design)
{
    SeeDesign(widget);
    widget->setProperty(FontProperty, design.pixelSize());
    QFont shown = design;
    shown.setPixelSize(ScaledPixels(design.pixelSize(), factor_));
    widget->setFont(shown);
}

QRect DesignScale::DesignPlace(QWidget* widget)
{
    SeeDesign(widget);
    return widget->property(PlaceProperty).toRect();
}

}  // namespace mirute
