#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>

namespace mirute {

// A picture box that keeps its picture: every drawing call goes to an
// off-screen image, and a refresh shows that image at once. Covering the
// window loses nothing, because painting only copies the kept image.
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

    const QImage& KeptPicture() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    QFont font_;
    double fontPoints_;
    QColor foreColor_{Qt::black};
    QColor fillColor_{Qt::black};
    FillStyle fillStyle_ = FillStyle::Transparent;
    int currentX_ = 0;
    int currentY_ = 0;
};

}  // namespace mirute
