#pragma once
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QGroupBox>
#include <QWidget>
#include <functional>

namespace mirute {

// A panel (picture box used as a container) that reports clicks.
class Panel : public QWidget {
public:
    Panel(QWidget* parent, const QString& name, const QRect& place, const QColor& background);
    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// A picture box showing one picture at its top-left over its background,
// rendered when first shown, at the scale the box is shown at.
class PictureBox : public Panel {
public:
    PictureBox(QWidget* parent, const QString& name, const QRect& place, const QColor& background,
               const QString& svgResource);

    void SetScale(double scale);
    // The picture as it is shown now, in device pixels.
    QImage Picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString resource_;
    double scale_ = 1.0;
};

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, const QRect& place,
                        const QColor& back, const QFont& font);
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, const QRect& place,
                  const QFont& font, const QColor* background = nullptr);
QLineEdit* MakeTextBox(QWidget* parent, const QString& name, const QRect& place, const QFont& font);
QRadioButton* MakeOption(QWidget* parent, const QString& name, const QString& caption, const QRect& place,
                         const QColor& back, const QFont& font);
QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QString& caption, const QRect& place,
                     const QColor& back, const QFont& font);

void SetBackColor(QWidget* widget, const QColor& color);
QColor BackColor(const QWidget* widget);

// Renders an SVG resource at its own size.
QImage RenderPicture(const QString& svgResource);

}  // namespace mirute
