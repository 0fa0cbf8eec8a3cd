#pragma once
#include <QFont>
#include <string>

namespace mirute {

// The design's font names, mapped to installed Japanese fonts.
enum class FontFace {
    Default,   // the toolkit's default face
    Gothic,    // "ＭＳ ゴシック": fixed-width gothic
    PMincho,   // "ＭＳ Ｐ明朝": proportional mincho
};

// Sizes are design points at 96 dots per inch, set in pixels so the text
// has the intended width whatever the screen reports.
QFont MakeFont(FontFace face, double points, bool bold = false);
int PointsToPixels(double points);

// The application's font once the main window is built: what the toolkit's
// own dialogs (message boxes, printing, saving files) inherit. Its size is
// in points, since some of them scale it from its point size and a font
// set in pixels has none.
QFont ApplicationFont();

// Loads the fonts the program carries (share/mirute/fonts/ beside its bin/
// folder, as on Windows, which has no IPA fonts) but for the families the
// system has already; nothing where there are none, as on Linux, where the
// system has them. The number loaded.
int LoadProgramFonts(const std::string& programFolder);

}  // namespace mirute
