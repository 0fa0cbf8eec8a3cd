#include <QApplication>
#include <QStyleFactory>
#include <gtest/gtest.h>

#include "tests/support/OffscreenScreens.h"
#include "tests/support/ScreenTable.h"
#include "ui/widgets/Fonts.h"

// The scaling tests run on offscreen screens with window frames: the table's
// screens side by side at the process's pixel ratio (their size in pixels is
// the device size over the ratio), then one screen of the design's size at
// ratio 1 for windows shown at scale 1 to compare with.
int main(int argc, char** argv)
{
    using namespace mirute::test;
    const double ratio = TestPixelRatio();
    std::vector<OffscreenScreen> screens;
    int x = 0;
    for (const DeviceScreen& s : ScreenTable) {
        const int width = static_cast<int>(s.width / ratio), height = static_cast<int>(s.height / ratio);
        screens.push_back({s.name, x, 0, width, height, ratio});
        x += width;
    }
    screens.push_back({"design", x, 0, 1024, 740, 1.0});
    const auto config = UseOffscreenScreens(screens, true);

    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setFont(mirute::ApplicationFont());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
