#include "ui/teacher/QrCodeView.h"

#include <QPainter>
#include <qrencode.h>

namespace mirute {

QrCodeView::QrCodeView(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(200, 200);
    setAccessibleName(QString::fromUtf8("タブレットで読むQRコード"));
}

bool QrCodeView::SetText(const QString& text)
{
    text_ = text;
    width_ = 0;
    dark_.clear();
    const QByteArray bytes = text.toUtf8();
    // Medium error correction: a projector's glare costs some modules.
    QRcode* code = QRcode_encodeString(bytes.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
    if (code != nullptr) {
        width_ = code->width;
        dark_.resize(static_cast<size_t>(width_ * width_));
        for (int i = 0; i < width_ * width_; ++i) dark_[static_cast<size_t>(i)] = (code->data[i] & 1) != 0;
        QRcode_free(code);
    }
    update();
    return width_ > 0;
}

void QrCodeView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (width_ == 0) return;
    // Four modules of quiet zone on each side; whole pixels per module so
    // every module is sharp.
    const int span = width_ + 8;
    const int module = std::max(1, std::min(width(), height()) / span);
    const int left = (width() - module * span) / 2 + 4 * module;
    const int top = (height() - module * span) / 2 + 4 * module;
    for (int y = 0; y < width_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (IsDark(x, y)) painter.fillRect(left + x * module, top + y * module, module, module, Qt::black);
        }
    }
}

}  // namespace mirute
