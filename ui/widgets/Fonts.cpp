#include "ui/widgets/Fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QStringList>
#include <cmath>

namespace mirute {

int PointsToPixels(double points)
{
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
    font.setPointSizeF(9);
    return font;
}

int LoadProgramFonts(const std::string& programFolder)
{
    const QDir fonts(QDir(QString::fromStdString(programFolder)).filePath("../share/mirute/fonts"));
    int loaded = 0;
    for (const QString& file : fonts.entryList({"*.ttf", "*.otf"}, QDir::Files, QDir::Name)) {
        if (QFontDatabase::addApplicationFont(fonts.filePath(file)) >= 0) ++loaded;
    }
    return loaded;
}

}  // namespace mirute
