#include <QImage>
#include <QPixmap>
#include <QScreen>

#include "tests/support/GuiFixture.h"

namespace mirute::test {
namespace {

struct MarkCase {
    int seat;
    bool right;
};

void PrintTo(const MarkCase& c, std::ostream* os) { *os << "seat " << c.seat << (c.right ? " right" : " wrong"); }

// The mark of a check as the pupil sees it: red on the screen during the
// pause, white again after it, with no trace left in the row.
class MarkPixelsTest : public GuiTest, public ::testing::WithParamInterface<MarkCase> {
protected:
    // Pixels of exactly (255, 0, 0) in a rectangle of an image.
    static int RedPixels(const QImage& image, const QRect& area)
    {
        int red = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.pixelColor(x, y) == QColor(255, 0, 0)) ++red;
        return red;
    }
    int RedPixels(const QRect& area) { return RedPixels(form->BoardCanvas()->KeptPicture(), area); }

    // What the window shows, taken from its backing store: the mark is on
    // the screen only if the canvas was flushed before the pause.
    int RedPixelsOnScreen(const QRect& canvasArea)
    {
        const QImage shot = form->screen()->grabWindow(form->winId()).toImage();
        const QPoint offset = form->BoardCanvas()->mapTo(form.get(), QPoint(0, 0));
        return RedPixels(shot, canvasArea.translated(offset));
    }
};

TEST_P(MarkPixelsTest, RedDuringThePauseWhiteAfter)
{
    const int seat = GetParam().seat;
    const int top = RowTop(seat);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    SignIn(seat, "あいう", 5);
    StartLevel(seat, 7);   // level 9

    int redDuring = -1, redOnScreen = -1;
    pause.during = [&] {
        redDuring = RedPixels(QRect(65, top + 160, 31, 31));
        redOnScreen = RedPixelsOnScreen(QRect(65, top + 160, 31, 31));
    };
    if (GetParam().right) AnswerRight(seat);
    else AnswerWrong(seat);

    EXPECT_GT(redDuring, 0);
    EXPECT_GT(redOnScreen, 0);
    const QImage& image = form->BoardCanvas()->KeptPicture();
    for (int y = top + 160; y < top + 186; ++y)
        for (int x = 65; x < 91; ++x)
            ASSERT_EQ(image.pixelColor(x, y), QColor(255, 255, 255)) << "at " << x << "," << y;
    EXPECT_EQ(RedPixels(QRect(0, top + 48, 770, 213)), 0) << "a trace of the mark is left in the row";
}

INSTANTIATE_TEST_SUITE_P(Seats, MarkPixelsTest,
                         ::testing::Values(MarkCase{1, false}, MarkCase{2, false}, MarkCase{3, false},
                                           MarkCase{2, true}),
                         [](const auto& info) {
                             return "Seat" + std::to_string(info.param.seat) + (info.param.right ? "Right" : "Wrong");
                         });

}  // namespace
}  // namespace mirute::test
