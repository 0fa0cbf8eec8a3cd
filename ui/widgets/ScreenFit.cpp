/*
 * Fits a window to a screen's free area after taking off the window manager's frame, which is
 * measured from the window's two geometries.
 */
#include "ui/widgets/ScreenFit.h"

#include <algorithm>
#include <cmath>

#include "ui/widgets/DesignScale.h"

namespace mirute {

QMargins WindowFrame(const QWidget& window)
{
    const QRect frame = window.frameGeometry(), inner = window.geometry();
    // Each margin is how far the inner rectangle sits inside the frame on that side.
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                    frame.bottom() - inner.bottom());
}

ScreenRoom RoomFor(const QWidget& window, const QScreen& screen)
{
    const QRect area = screen.availableGeometry();
    return {area, area.size().shrunkBy(WindowFrame(window))};
}

void FitDesignToScreen(QWidget& window, const QScreen& screen, const QSize& design)
{
    const ScreenRoom room = RoomFor(window, screen);
    window.setMinimumSize(ReadableMinimum(design, screen.devicePixelRatio(), room.inside));
    const double factor = FitFactor(room.inside, design);
    // Each side is also capped at the room, so rounding cannot push it a pixel past it.
    window.resize(std::min(room.inside.width(), int(std::lround(design.width() * factor))),
                  std::min(room.inside.height(), int(std::lround(design.height() * factor))));
    // The frame's top left goes to the free area's top left corner.
    window.move(room.area.topLeft());
}

}  // namespace mirute
