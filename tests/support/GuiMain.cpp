#include <QApplication>
#include <QStyleFactory>
#include <gtest/gtest.h>

#include "tests/support/OffscreenScreens.h"
#include "ui/widgets/Fonts.h"

// GUI tests run the real windows on the offscreen platform, on one screen
// the window's design size with no frame, so the window shows at scale 1.
int main(int argc, char** argv)
{
    const auto screens = mirute::test::UseOffscreenScreens({{"design", 0, 0, 1024, 740, 1.0}}, false);
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setFont(mirute::ApplicationFont());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
