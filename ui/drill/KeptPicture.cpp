/*
 * Records the board's drawing as a list of steps in design pixels and caches one image of them in
 * device pixels. Add appends a step and, when the cache exists, paints only that step onto it. An
 * opaque fill first drops every earlier step lying wholly beneath it, so repeated clearing does
 * not grow the list. SetScale only invalidates the cache. Image rebuilds it lazily by filling the
 * background and painting every kept step in order, so a change of scale, pixel ratio or shown
 * size redraws the same steps at the new size.
 */
#include "ui/drill/KeptPicture.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace mirute {

// Unchanged values keep the cached image. Any change only clears it; the redraw waits until Image
// is called.
void KeptPicture::SetScale(double factor, double devicePixelRatio, const QSize& size)
{
    if (factor == factor_ && devicePixelRatio == devicePixelRatio_ && size == size_) return;
    factor_ = factor;
    devicePixelRatio_ = devicePixelRatio;
    size_ = size;
    image_ = QImage();   // drawn again at the new size when next needed
}

const QImage& KeptPicture::Image() const
{
    if (!image_.isNull()) return image_;
    // Device pixels as the window system counts them for a widget this size.
    image_ = QImage(size_ * devicePixelRatio_, QImage::Format_RGB32);
    image_.setDevicePixelRatio(devicePixelRatio_);
    image_.fill(background_);
    QPainter painter(&image_);
    // After this scaling, the steps' design coordinates map to shown pixels.
    painter.scale(factor_, factor_);
    for (const Step& step : steps_) Draw(painter, step);
    return image_;
}

// Only a fully opaque fill removes earlier steps, since anything beneath a translucent fill stays
// visible. Text steps carry no fill, so they never remove anything.
void KeptPicture::Add(Step step)
{
    if (step.fill && step.fill->alpha() == 255) {
        steps_.erase(std::remove_if(steps_.begin(), steps_.end(),
                                    [&](const Step& under) { return Covers(step, under.bounds); }),
                     steps_.end());
    }
    steps_.push_back(std::move(step));
    // Image paints every step, including this new one, so returning here avoids painting it twice.
    if (image_.isNull()) {
        Image();   // draws every step, this one included
        return;
    }
    QPainter painter(&image_);
    painter.scale(factor_, factor_);
    Draw(painter, steps_.back());
}

// The non-Fill branch is reached only by rounded rectangles. For example, an area of (0, 0, 100,
// 50) with a 20 by 10 ellipse gives rx 10 and ry 5. It covers bounds lying within x 10..89 at full
// height, or within y 5..44 at full width. Rounding up keeps an odd ellipse's corner out.
bool KeptPicture::Covers(const Step& over, const QRect& bounds)
{
    if (over.kind == Kind::Fill) return over.area.contains(bounds);
    // A rounded rectangle covers all but its corners.
    const int rx = (over.ellipse.width() + 1) / 2, ry = (over.ellipse.height() + 1) / 2;
    return over.area.adjusted(rx, 0, -rx, 0).contains(bounds) || over.area.adjusted(0, ry, 0, -ry).contains(bounds);
}

void KeptPicture::Text(const QPoint& topLeft, const QString& text, const QFont& font, const QColor& color)
{
    const QFontMetrics metrics(font);
    // The advance box is united with the ink box and grown by 2 pixels on each side, because
    // glyphs can paint outside their advance box. The area keeps only the top-left, with an empty
    // size.
    const QRect box(topLeft, QSize(metrics.horizontalAdvance(text), metrics.height()));
    const QRect ink = metrics.boundingRect(text).translated(topLeft + QPoint(0, metrics.ascent()));
    Add(Step{Kind::Text, QRect(topLeft, QSize()), {}, color, std::nullopt, text, font,
             box.united(ink).adjusted(-2, -2, 2, 2)});
}

void KeptPicture::Fill(const QRect& area, const QColor& color)
{
    // The fill is set to the colour itself so that Add's opaque test applies to it.
    Add(Step{Kind::Fill, area, {}, color, color, {}, {}, area});
}

void KeptPicture::RoundRect(const QRect& area, const QSize& ellipse, const QColor& pen, std::optional<QColor> fill)
{
    Add(Step{Kind::RoundRect, area, ellipse, pen, fill, {}, {}, area});
}

void KeptPicture::Draw(QPainter& painter, const Step& step)
{
    switch (step.kind) {
    case Kind::Text: {
        painter.setFont(step.font);
        painter.setPen(step.pen);
        // The baseline is placed at top plus ascent, so the step's point is the top of the text
        // line.
        painter.drawText(step.area.topLeft() + QPoint(0, QFontMetrics(step.font).ascent()), step.text);
        break;
    }
    case Kind::Fill:
        painter.fillRect(step.area, step.pen);
        break;
    case Kind::RoundRect: {
        // Without antialiasing, the outline's edges are not blended into what lies beneath.
        painter.setRenderHint(QPainter::Antialiasing, false);
        QPen pen(step.pen);
        pen.setWidth(1);
        painter.setPen(pen);
        painter.setBrush(step.fill ? QBrush(*step.fill) : Qt::NoBrush);
        // A one-pixel outline of this rectangle covers left..right-1 and
        // top..bottom-1, the exclusive edges of the drawing call it stands for.
        const QRect& a = step.area;
        painter.drawRoundedRect(QRectF(a.x(), a.y(), a.width() - 1, a.height() - 1), step.ellipse.width() / 2.0,
                                step.ellipse.height() / 2.0);
        break;
    }
    }
}

}  // namespace mirute
