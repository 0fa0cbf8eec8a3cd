/*
 * Keeps the window's drawing in a KeptPicture: drawing calls paint into it in design pixels, and
 * paintEvent only copies it out at the current scale and pixel ratio. font_ is the drawing font
 * used for text and its measurements. It is kept apart from the widget's own font, which SetScale
 * scales for child controls.
 */
#include "ui/drill/Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPaintEvent>

#include "ui/widgets/Fonts.h"

namespace mirute {

// Points assume 96 pixels per inch, so a 32-pixel font starts at 24 points.
Canvas::Canvas(QWidget* parent, const QSize& size, const QColor& background, const QFont& font)
    : QWidget(parent), picture_(size, background), background_(background), designFontPixels_(font.pixelSize()),
      font_(font),
      fontPoints_(font.pixelSize() * 72.0 / 96.0)
{
    resize(size);
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, background);
    setPalette(palette);
    // paintEvent covers every pixel, with the image or the background, so Qt need not clear the
    // widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Canvas::SetFontPoints(double points)
{
    fontPoints_ = points;
    font_.setPixelSize(PointsToPixels(points));
}

void Canvas::Print(const QString& text)
{
    picture_.Text(QPoint(currentX_, currentY_), text, font_, foreColor_);
    // x goes back to 0, not to where this line began.
    currentX_ = 0;
    currentY_ += QFontMetrics(font_).height();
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
    picture_.Fill(QRect(x, y, width, height), color);
}

void Canvas::RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight)
{
    // Right and bottom are exclusive: a left of 20 and a right of 770 give a width of 750.
    picture_.RoundRect(QRect(left, top, right - left, bottom - top), QSize(ellipseWidth, ellipseHeight), foreColor_,
                       fillStyle_ == FillStyle::Solid ? std::optional<QColor>(fillColor_) : std::nullopt);
}

void Canvas::Refresh()
{
    repaint();
}

const QImage& Canvas::KeptPicture() const
{
    // The picture is brought to the current scale and screen before it is handed out.
    FollowScreen();
    return picture_.Image();
}

void Canvas::SetScale(double factor)
{
    // Controls without a font of their own take the canvas's.
    if (const int pixels = ScaledPixels(designFontPixels_, factor); font().pixelSize() != pixels) {
        QFont shown = font();
        shown.setPixelSize(pixels);
        setFont(shown);
    }
    controls_.SetFactor(factor);
    FollowScreen();
}

void Canvas::FollowScreen() const
{
    // The pixel ratio changes when the window moves to another screen.
    picture_.SetScale(controls_.Factor(), devicePixelRatioF(), size());
}

void Canvas::MoveChild(QWidget* control, const QPoint& design)
{
    controls_.Place(control, QRect(design, controls_.DesignPlace(control).size()));
}

void Canvas::ResizeChild(QWidget* control, const QSize& design)
{
    controls_.Place(control, QRect(controls_.DesignPlace(control).topLeft(), design));
}

void Canvas::paintEvent(QPaintEvent*)
{
    FollowScreen();
    QPainter painter(this);
    // A blank picture shows the plain background colour.
    if (picture_.IsBlank()) painter.fillRect(rect(), background_);
    else painter.drawImage(QPointF(0, 0), picture_.Image());
}

}  // namespace mirute
