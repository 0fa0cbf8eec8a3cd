#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <optional>
#include <vector>

class QPainter;

namespace mirute {

// What has been drawn on the board, in design pixels, held as an image in
// device pixels. The drawing steps are kept, so a new scale draws them
// again at the new size (text at its final pixel size, never an enlarged
// bitmap); a step that a later opaque fill covers is dropped. The image is
// made when first needed: a board nothing has been drawn on costs nothing.
class KeptPicture {
public:
    KeptPicture(const QSize& size, const QColor& background) : size_(size), background_(background) {}

    // Pixels per design pixel, device pixels per pixel, and the size shown
    // in pixels.
    void SetScale(double factor, double devicePixelRatio, const QSize& size);
    double Factor() const { return factor_; }

    void Text(const QPoint& topLeft, const QString& text, const QFont& font, const QColor& color);
    void Fill(const QRect& area, const QColor& color);
    // Right and bottom are exclusive; the corners are quarter ellipses of
    // the given size; outline in the pen colour, filled when a fill is given.
    void RoundRect(const QRect& area, const QSize& ellipse, const QColor& pen, std::optional<QColor> fill);

    bool IsBlank() const { return steps_.empty(); }
    size_t StepCount() const { return steps_.size(); }
    const QImage& Image() const;

private:
    enum class Kind { Text, Fill, RoundRect };
    struct Step {
        Kind kind;
        QRect area;          // Text: top-left; Fill, RoundRect: the area
        QSize ellipse;
        QColor pen;
        std::optional<QColor> fill;
        QString text;
        QFont font;
        QRect bounds;        // every pixel the step can touch
    };

    void Add(Step step);
    static void Draw(QPainter& painter, const Step& step);
    static bool Covers(const Step& over, const QRect& bounds);

    QSize size_;
    QColor background_;
    double factor_ = 1.0;
    double devicePixelRatio_ = 1.0;
    std::vector<Step> steps_;
    mutable QImage image_;
};

}  // namespace mirute
