#pragma once
#include <QByteArray>
#include <cstdlib>

namespace mirute::test {

// Screens the window is tried on, in device pixels. One test process runs
// them all at one device pixel ratio, taken from MIRUTE_TEST_PIXEL_RATIO.
struct DeviceScreen {
    const char* name;
    int width, height;
};
inline constexpr DeviceScreen ScreenTable[] = {
    {"1024x768", 1024, 768}, {"1280x720", 1280, 720},     {"1366x768", 1366, 768},
    {"1920x1080", 1920, 1080}, {"3840x2160", 3840, 2160},
};
inline constexpr int ScreenCount = sizeof(ScreenTable) / sizeof(ScreenTable[0]);

inline double TestPixelRatio()
{
    const QByteArray ratio = qgetenv("MIRUTE_TEST_PIXEL_RATIO");
    return ratio.isEmpty() ? 1.0 : std::atof(ratio.constData());
}

}  // namespace mirute::test
