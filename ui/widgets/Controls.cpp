/*
 * Helpers that create Qt controls already named, placed, given a font and, for most kinds, a
 * background, plus two custom widgets. Panel calls a stored onClick callback on a left press.
 * PictureBox is a Panel that paints an SVG picture fetched from PictureCache at its current scale
 * and the screen's device pixel ratio. SetBackColor and BackColor work as a pair: the colour is
 * written into three palette roles at once and read back from the role that kind of widget paints
 * with.
 */
#include "ui/widgets/Controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

#include "ui/widgets/PictureCache.h"

namespace mirute {

void SetBackColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    // Setting Window, Button and Base together lets one call colour a panel, a button or a text
    // box alike; autoFillBackground makes a plain widget paint its Window role at all.
    palette.setColor(QPalette::Button, color);
    palette.setColor(QPalette::Base, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QColor BackColor(const QWidget* widget)
{
    // Checked in this order: a line edit paints Base, a push button paints Button, and every other
    // widget falls back to Window.
    if (qobject_cast<const QLineEdit*>(widget)) return widget->palette().color(QPalette::Base);
    if (qobject_cast<const QPushButton*>(widget)) return widget->palette().color(QPalette::Button);
    return widget->palette().color(QPalette::Window);
}

Panel::Panel(QWidget* parent, const QString& name, const QRect& place, const QColor& background)
    : QWidget(parent)
{
    setObjectName(name);
    setGeometry(place);
    SetBackColor(this, background);
}

void Panel::mousePressEvent(QMouseEvent* event)
{
    // onClick may be empty, and only the left button triggers it; the base handler runs for every
    // press either way.
    if (onClick && event->button() == Qt::LeftButton) onClick();
    QWidget::mousePressEvent(event);
}

QImage RenderPicture(const QString& svgResource)
{
    QSvgRenderer renderer(svgResource);
    // Sized by the SVG's own default size; the transparent fill keeps areas the SVG leaves
    // unpainted see-through.
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

PictureBox::PictureBox(QWidget* parent, const QString& name, const QRect& place, const QColor& background,
                       const QString& svgResource)
    : Panel(parent, name, place, background), resource_(svgResource)
{
}

void PictureBox::SetScale(double scale)
{
    // An unchanged scale returns early, so no repaint is scheduled when DesignScale passes the
    // same factor again.
    if (scale == scale_) return;
    scale_ = scale;
    update();
}

QImage PictureBox::Picture() const
{
    // Each paint asks the shared cache, which renders again only when the size or pixel ratio
    // differs from its last rendering of this resource.
    return PictureCache::Picture(resource_, scale_, devicePixelRatioF());
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), Picture());
}

namespace {

// Names a new control and gives it its place and font.
template <typename W>
W* Placed(W* widget, const QString& name, const QRect& place, const QFont& font)
{
    widget->setObjectName(name);
    widget->setGeometry(place);
    widget->setFont(font);
    return widget;
}

}  // namespace

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, const QRect& place,
                        const QColor& back, const QFont& font)
{
    auto* button = Placed(new QPushButton(caption, parent), name, place, font);
    button->setFocusPolicy(Qt::NoFocus);   // the keypad never steals the answer box's focus
    SetBackColor(button, back);
    return button;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, const QRect& place,
                  const QFont& font, const QColor* background)
{
    auto* label = Placed(new QLabel(caption, parent), name, place, font);
    // With no background the label is made translucent, so the parent's colour shows behind its
    // text.
    if (background) SetBackColor(label, *background);
    else label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

QLineEdit* MakeTextBox(QWidget* parent, const QString& name, const QRect& place, const QFont& font)
{
    return Placed(new QLineEdit(parent), name, place, font);
}

QRadioButton* MakeOption(QWidget* parent, const QString& name, const QString& caption, const QRect& place,
                         const QColor& back, const QFont& font)
{
    auto* option = Placed(new QRadioButton(caption, parent), name, place, font);
    SetBackColor(option, back);
    return option;
}

QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QString& caption, const QRect& place,
                     const QColor& back, const QFont& font)
{
    auto* frame = Placed(new QGroupBox(caption, parent), name, place, font);
    SetBackColor(frame, back);
    return frame;
}

}  // namespace mirute
