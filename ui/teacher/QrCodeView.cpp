/*
 * Paints the square module grid given by SetCode, centred, with a four-module quiet zone and a
 * whole number of pixels per module. A grid of width zero paints only the white background.
 */
#include "ui/teacher/QrCodeView.h"

#include <QPainter>
#include <algorithm>

namespace mirute {

QrCodeView::QrCodeView(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(200, 200);
    setAccessibleName(QString::fromUtf8("タブレットで読むQRコード"));
}

void QrCodeView::SetCode(const QString& text, QrModules modules)
{
    text_ = text;
    modules_ = std::move(modules);
    update();
}

void QrCodeView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const int n = modules_.width;
    if (n == 0) return;
    // Four modules of quiet zone on each side; whole pixels per module so
    // every module is sharp.
    const int span = n + 8;
    // Example: a 25-module code spans 33 modules. In a 400 x 300 widget each module is 300 / 33 =
    // 9 pixels, and left = (400 - 297) / 2 + 36 = 87.
    const int module = std::max(1, std::min(width(), height()) / span);
    const int left = (width() - module * span) / 2 + 4 * module;
    const int top = (height() - module * span) / 2 + 4 * module;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            if (IsDark(x, y)) painter.fillRect(left + x * module, top + y * module, module, module, Qt::black);
        }
    }
}

}  // namespace mirute
