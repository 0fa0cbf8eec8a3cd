// No font is ever asked for a size it cannot have, and none is too small to
// read: random clicks, wheel turns and keys on whatever the windows show, at
// any window size.
#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QWheelEvent>
#include <array>
#include <random>

#include "tests/support/GuiFixture.h"
#include "tests/support/RecordTestSupport.h"
#include "ui/viewer/RecordViewer.h"
#include "ui/widgets/Fonts.h"

namespace mirute::test {
namespace {

// The fonts the program carries are read only for the families the system
// lacks: here IPAGothic is the system's (Debian's package, or under Wine the
// tests' font folder), so the carried ipag.ttf is left and the same file
// under a name the program does not know is loaded. The path is the
// system's root on the drive the tests run from (Z: under Wine).
TEST(ProgramFonts, ACarriedFontIsReadOnlyWhereTheSystemLacksItsFamily)
{
    TempDir folder;
    const auto fonts = folder.path() / "share" / "mirute" / "fonts";
    std::filesystem::create_directories(fonts);
    std::filesystem::create_directories(folder.path() / "bin");
    const std::filesystem::path ipag = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
    EXPECT_EQ(LoadProgramFonts(TempDir::Utf8(folder.path() / "bin")), 0) << "no font files";
    std::filesystem::copy_file(ipag, fonts / "ipag.ttf");
    EXPECT_EQ(LoadProgramFonts(TempDir::Utf8(folder.path() / "bin")), 0) << "IPAGothic is installed";
    std::filesystem::copy_file(ipag, fonts / "school-font.ttf");
    EXPECT_EQ(LoadProgramFonts(TempDir::Utf8(folder.path() / "bin")), 1) << "a file of another name";
    // The file goes with the folder: the windows of the next tests must not
    // ask for its family.
    QFontDatabase::removeAllApplicationFonts();
}

QStringList* fontWarnings = nullptr;
constexpr double MinReadablePixels = 6;   // in the screen's own pixels

void KeepFontWarnings(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (fontWarnings && message.contains("QFont")) fontWarnings->append(message);
}

class FontSizeTest : public GuiTest {
protected:
    QStringList warnings;
    QtMessageHandler before = nullptr;
    std::mt19937 pick{20261213};

    void SetUp() override
    {
        GuiTest::SetUp();
        fontWarnings = &warnings;
        before = qInstallMessageHandler(KeepFontWarnings);
    }
    void TearDown() override
    {
        qInstallMessageHandler(before);
        fontWarnings = nullptr;
        GuiTest::TearDown();
    }

    QWidget* AnyShownWidget()
    {
        QWidgetList shown;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible()) continue;
            shown.append(top);
            for (QWidget* w : top->findChildren<QWidget*>())
                if (w->isVisible()) shown.append(w);
        }
        return shown.isEmpty() ? nullptr : shown[std::uniform_int_distribution<qsizetype>(0, shown.size() - 1)(pick)];
    }

    static void Wheel(QWidget* w, int delta, Qt::KeyboardModifiers modifiers)
    {
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        QWheelEvent wheel(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &wheel);
    }
};

TEST_F(FontSizeTest, RandomInputAtAnyWindowSize)
{
    for (int seat = 1; seat <= 3; ++seat) SignIn(seat, QString::fromUtf8("ゆうき"), 5);
    RecordViewer viewer(state, form.get());
    const std::array<QSize, 5> sizes{QSize(1024, 740), QSize(256, 185), QSize(300, 900), QSize(2048, 1480),
                                     QSize(100, 60)};
    for (int round = 0; round < 3000; ++round) {
        if (round % 600 == 0) {
            form->resize(sizes[static_cast<size_t>(round / 600) % sizes.size()]);
            for (QWidget* w : form->findChildren<QWidget*>()) {
                if (!w->isVisible() || w->font().pixelSize() <= 0) continue;
                EXPECT_GE(w->font().pixelSize() * w->devicePixelRatioF(), MinReadablePixels) << w->objectName().toStdString() << " at "
                                                                     << form->width() << "x" << form->height();
            }
        }
        if (round % 1000 == 500) {
            ASSERT_TRUE(viewer.Show());
        }
        QWidget* w = AnyShownWidget();
        ASSERT_NE(w, nullptr);
        switch (pick() % 4) {
        case 0: {
            // The buttons that open windows of their own, which wait.
            auto* button = qobject_cast<QAbstractButton*>(w);
            if (button == form->ViewerButton() || button == form->QuitButton()) break;
            if (button != nullptr) button->click();
            else QTest::mouseClick(w, Qt::LeftButton);
            break;
        }
        case 1: Wheel(w, std::array{-240, -120, -90, -30, 30, 90, 120}[pick() % 7], Qt::ControlModifier); break;
        case 2: Wheel(w, 120, Qt::NoModifier); break;
        default:
            QTest::keyClick(w, std::array{Qt::Key_Minus, Qt::Key_Plus, Qt::Key_1, Qt::Key_Tab}[pick() % 4],
                            pick() % 2 ? Qt::ControlModifier : Qt::NoModifier);
        }
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join("\n").toStdString();
}

}  // namespace
}  // namespace mirute::test
