#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>

#include "ui/widgets/DesignScale.h"
#include "ui/drill/KeptPicture.h"

namespace mirute {

// A picture box that keeps its picture: every drawing call goes to an
// off-screen image, and a refresh shows that image at once. Covering the
// window loses nothing, because painting only copies the kept image.
// Drawing and its controls' places are in design pixels; the canvas shows
// them at its scale.
class Canvas : public QWidget {
public:
    enum class FillStyle { Solid = 0, Transparent = 1 };

    Canvas(QWidget* parent, const QSize& size, const QColor& background, const QFont& font);

    void SetForeColor(const QColor& c) { foreColor_ = c; }
    void SetFillColor(const QColor& c) { fillColor_ = c; }
    void SetFillStyle(FillStyle s) { fillStyle_ = s; }
    void SetFontPoints(double points);
    double FontPoints() const { return fontPoints_; }
    void SetPrintPosition(int x, int y) { currentX_ = x; currentY_ = y; }

    // Prints with the top-left at the print position, no background box;
    // the position then moves to the start of the next line.
    void Print(const QString& text);
    int TextWidth(const QString& text) const;
    int LineHeight() const;
    void FillRect(int x, int y, int width, int height, const QColor& color);
    // Right and bottom are exclusive; the corners are quarter ellipses of
    // the given size; outline in the foreground colour, fill per style.
    void RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
    void Refresh();

    // The kept picture in device pixels.
    const QImage& KeptPicture() const;
    size_t KeptSteps() const { return picture_.StepCount(); }

    // Shows the picture and every control on the canvas at this many pixels
    // per design pixel; the canvas's own place is its parent's to set.
    void SetScale(double factor);
    double Scale() const { return controls_.Factor(); }
    // Places of controls on the canvas, in design pixels.
    void Place(QWidget* control, const QRect& design) { controls_.Place(control, design); }
    QRect DesignPlace(QWidget* control) { return controls_.DesignPlace(control); }
    void SetControlFont(QWidget* control, const QFont& design) { controls_.SetFont(control, design); }
    void MoveChild(QWidget* control, const QPoint& design);
    void ResizeChild(QWidget* control, const QSize& design);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void FollowScreen() const;

    mutable mirute::KeptPicture picture_;
    DesignScale controls_{this};
    QColor background_;
    int designFontPixels_;
    QFont font_;
    double fontPoints_;
    QColor foreColor_{Qt::black};
    QColor fillColor_{Qt::black};
    FillStyle fillStyle_ = FillStyle::Transparent;
    int currentX_ = 0;
    int currentY_ = 0;
};

}  // namespace mirute
