#pragma once
#include <QColor>

namespace mirute::colours {

// The colours of the screen layout, as (red, green, blue).
inline const QColor LightGreen(192, 255, 192);   // window, keys, most buttons
inline const QColor LightBlue(192, 192, 255);
inline const QColor LightCyan(192, 255, 255);
inline const QColor Peach(255, 224, 192);
inline const QColor Rose(255, 192, 192);
inline const QColor CanvasYellow(255, 255, 192);
inline const QColor White(255, 255, 255);
inline const QColor Black(0, 0, 0);
inline const QColor ActivePink(255, 200, 200);
inline const QColor MarkRed(255, 0, 0);
inline const QColor AnswerBlue(0, 0, 255);   // the right answer after a third miss

}  // namespace mirute::colours
