/*
 * Keeps one rendered image per SVG resource in a process-wide singleton. The SVG's default size is
 * learned once. Each call works out the wanted device size from the scale and pixel ratio and
 * returns the stored image when it matches. Otherwise it renders anew, replacing the stored image
 * and counting the rendering.
 */
#include "ui/widgets/PictureCache.h"

#include <QPainter>
#include <QSvgRenderer>
#include <cmath>
#include <optional>

namespace mirute {

PictureCache& PictureCache::Instance()
{
    static PictureCache cache;
    return cache;
}

QImage PictureCache::Picture(const QString& svgResource, double scale, double devicePixelRatio)
{
    PictureCache& cache = Instance();
    Entry& entry = cache.entries_[svgResource];
    // The renderer is built only when one is needed, and the one built to learn the size is reused
    // for drawing.
    std::optional<QSvgRenderer> renderer;
    if (entry.designSize.isEmpty()) entry.designSize = renderer.emplace(svgResource).defaultSize();

    // The size shown, in pixels, then in device pixels as a widget that
    // size has them.
    const QSize shown(static_cast<int>(std::lround(entry.designSize.width() * scale)),
                      static_cast<int>(std::lround(entry.designSize.height() * scale)));
    // Example: a 100 x 50 picture at scale 1.5 shows at 150 x 75, and at ratio 2 is rendered at
    // 300 x 150 device pixels.
    const QSize device = shown * devicePixelRatio;
    if (entry.image.size() == device && entry.image.devicePixelRatio() == devicePixelRatio) return entry.image;

    if (!renderer) renderer.emplace(svgResource);
    QImage image(device, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer->render(&painter, QRectF(QPointF(0, 0), QSizeF(device)));
    painter.end();
    // With the ratio set, the painter draws the image at its shown size rather than its device
    // size.
    image.setDevicePixelRatio(devicePixelRatio);
    entry.image = image;
    ++cache.renderings_[svgResource];
    return image;
}

}  // namespace mirute
