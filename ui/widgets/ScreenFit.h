#pragma once
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QWidget>

namespace mirute {

// The frame the window manager puts around a window: known only once the
// window is shown, on some systems only once it has been framed; null
// before.
QMargins WindowFrame(const QWidget& window);

// Where a window goes on a screen: the screen's free area (without task
// bars and docks), and the most the window's inside may take there with
// its frame around it.
struct ScreenRoom {
    QRect area;
    QSize inside;
};
ScreenRoom RoomFor(const QWidget& window, const QScreen& screen);

// A window drawn from a design of the given size, as large as the room on
// the screen shows the design whole, in the free area's top left corner.
// It may be made no smaller than the design stays readable on that screen.
void FitDesignToScreen(QWidget& window, const QScreen& screen, const QSize& design);

}  // namespace mirute
