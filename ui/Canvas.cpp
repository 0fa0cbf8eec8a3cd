/*
 * Draws into a kept off-screen image and shows that image on screen. Each drawing call opens its
 * own painter on image_, so the calls need no setup and can come in any order. paintEvent only
 * copies the requested region to the screen, and Print moves the print position down one line per
 * call.
 */
#include "ui/Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPaintEvent>

#include "ui/Fonts.h"

namespace mirute {

// The point size is worked back from the font's pixel size at 96 pixels an inch: a 32-pixel font
// reads as 24 points.
Canvas::Canvas(QWidget* parent, const QSize& size, const QColor& background, const QFont& font)
    : QWidget(parent), image_(size, QImage::Format_RGB32), font_(font),
      fontPoints_(font.pixelSize() * 72.0 / 96.0)
{
    setFixedSize(size);
    setFont(font);
    image_.fill(background);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, background);
    setPalette(palette);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Canvas::SetFontPoints(double points)
{
    fontPoints_ = points;
    // The pixel size is rounded: 15.75 points gives 21 pixels, while FontPoints keeps 15.75.
    font_.setPixelSize(PointsToPixels(points));
}

void Canvas::Print(const QString& text)
{
    QPainter painter(&image_);
    painter.setFont(font_);
    painter.setPen(foreColor_);
    QFontMetrics metrics(font_);
    // drawText places the baseline, so adding the ascent puts the top of the text at the print
    // position.
    painter.drawText(QPoint(currentX_, currentY_ + metrics.ascent()), text);
    currentX_ = 0;
    currentY_ += metrics.height();
}

int Canvas::TextWidth(const QString& text) const
{
    return QFontMetrics(font_).horizontalAdvance(text);
}

int Canvas::LineHeight() const
{
    return QFontMetrics(font_).height();
}

void Canvas::FillRect(int x, int y, int width, int height, const QColor& color)
{
    QPainter painter(&image_);
    painter.fillRect(x, y, width, height, color);
}

void Canvas::RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight)
{
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(foreColor_);
    pen.setWidth(1);
    painter.setPen(pen);
    painter.setBrush(fillStyle_ == FillStyle::Solid ? QBrush(fillColor_) : Qt::NoBrush);
    // A one-pixel outline of this rectangle covers left..right-1 and
    // top..bottom-1, the exclusive edges of the drawing call it stands for.
    QRectF outline(left, top, right - left - 1, bottom - top - 1);
    // The ellipse sizes are halved because drawRoundedRect takes radii.
    painter.drawRoundedRect(outline, ellipseWidth / 2.0, ellipseHeight / 2.0);
}

void Canvas::Refresh()
{
    // repaint paints at once rather than waiting for the event loop.
    repaint();
}

void Canvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Only the region Qt asks for is copied, taken from the same place in the kept image.
    painter.drawImage(event->rect(), image_, event->rect());
}

}  // namespace mirute
