#include <QApplication>
#include <QStyleFactory>
#include <gtest/gtest.h>

#include "ui/Fonts.h"

// GUI tests run the real windows; the test environment picks the offscreen
// platform.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setFont(mirute::MakeFont(mirute::FontFace::Default, 9));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
