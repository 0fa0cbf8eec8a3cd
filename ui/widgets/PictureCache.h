#pragma once
#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>

namespace mirute {

// Pictures rendered from their SVG when first asked for, at the size they
// are shown, and shared by every box that shows the same picture at that
// size. A picture asked for at a new size replaces its earlier rendering.
class PictureCache {
public:
    // The picture at `scale` pixels per design pixel, in device pixels.
    static QImage Picture(const QString& svgResource, double scale, double devicePixelRatio);
    // How often a picture has been rendered, and forgetting every
    // rendering: for the tests of laziness and sharing.
    static int Renderings(const QString& svgResource) { return Instance().renderings_.value(svgResource); }
    static void Clear() { Instance() = PictureCache(); }

private:
    struct Entry {
        QSize designSize;
        QImage image;
    };
    static PictureCache& Instance();

    QHash<QString, Entry> entries_;
    QHash<QString, int> renderings_;
};

}  // namespace mirute
