#include "ui/widgets/Fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QStringList>
#include <algorithm>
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

namespace {

// The family of each font file the program carries.
struct CarriedFont {
    const char* file;
    const char* family;
};
constexpr CarriedFont CarriedFonts[] = {
    {"ipag.ttf", "IPAGothic"},
    {"ipagp.ttf", "IPAPGothic"},
    {"ipam.ttf", "IPAMincho"},
    {"ipamp.ttf", "IPAPMincho"},
};

}  // namespace

int LoadProgramFonts(const std::string& programFolder)
{
    const QDir fonts(QDir(QString::fromStdString(programFolder)).filePath("../share/mirute/fonts"));
    const QStringList files = fonts.entryList({"*.ttf", "*.otf"}, QDir::Files, QDir::Name);
    if (files.isEmpty()) return 0;
    // A family the system has already (a school that installed the IPA
    // fonts) is not read again from the program's copy: reading and
    // registering the four files is most of the processor time the start
    // spends beyond the window's own.
    const QStringList installed = QFontDatabase::families();
    int loaded = 0;
    for (const QString& file : files) {
        const auto carried = std::find_if(std::begin(CarriedFonts), std::end(CarriedFonts),
                                          [&](const CarriedFont& c) { return file == QLatin1String(c.file); });
        if (carried != std::end(CarriedFonts) && installed.contains(QLatin1String(carried->family))) continue;
        if (QFontDatabase::addApplicationFont(fonts.filePath(file)) >= 0) ++loaded;
    }
    return loaded;
}

}  // namespace mirute
