/*
 * Builds the program's fonts from a face choice with fallback families, sized in pixels from
 * points at 96 pixels an inch.
 */
#include "ui/Fonts.h"

#include <QStringList>
#include <cmath>

namespace mirute {

int PointsToPixels(double points)
{
    // 9 points becomes 12 pixels; 24 becomes 32.
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

QFont MakeFont(FontFace face, double points, bool bold)
{
    QFont font;
    switch (face) {
    case FontFace::Gothic:
        font.setFamilies({"IPAGothic", "Noto Sans Mono CJK JP", "Noto Sans CJK JP"});
        break;
    case FontFace::PMincho:
        font.setFamilies({"IPAPMincho", "Noto Serif CJK JP", "IPAMincho"});
        break;
    case FontFace::Default:
        font.setFamilies({"IPAPGothic", "Noto Sans CJK JP", "IPAGothic"});
        break;
    }
    font.setPixelSize(PointsToPixels(points));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferMatch);
    return font;
}

QFont ApplicationFont()
{
    QFont font = MakeFont(FontFace::Default, 9);
    // Setting a point size replaces the pixel size, so the application font follows the screen's
    // resolution.
    font.setPointSizeF(9);
    return font;
}

}  // namespace mirute
