#pragma once
#include <QString>
#include <QWidget>
#include <vector>

namespace mirute {

// A QR code of one text, drawn as large as the widget allows in black on
// white with its quiet zone, so a tablet reads it off a projector from the
// back of the classroom.
class QrCodeView : public QWidget {
public:
    explicit QrCodeView(QWidget* parent = nullptr);

    // False when the text cannot be made into a code; nothing is shown then.
    bool SetText(const QString& text);
    QString Text() const { return text_; }
    // The code's modules, row by row (true is dark); empty when none.
    int Modules() const { return width_; }
    bool IsDark(int x, int y) const { return dark_.at(static_cast<size_t>(y * width_ + x)); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    int width_ = 0;
    std::vector<bool> dark_;
};

}  // namespace mirute
