/*
 * Tests the drill board's drawing on the canvas's kept picture and the answer widgets placed
 * beside it. Each test reaches the board through the form's drill context and reads pixels or
 * widget positions back from the canvas. Problems come from GenerateProblem fed by a scripted
 * FakeRandom, so the expression text is known in advance. Drawing seat 2 or 3 is checked against
 * the untouched pixels of the other seats.
 */
#include "problems/GenerateProblem.h"
#include "tests/support/GuiFixture.h"

namespace mirute::test {
namespace {

const QColor CanvasColour(255, 255, 192);
const QColor WhiteColour(255, 255, 255);

class BoardTest : public GuiTest {
protected:
    // The drill context's board is cast to BoardView so the tests can call its drawing methods
    // directly.
    BoardView& Board() { return static_cast<BoardView&>(form->DrillContext().board); }
    // Pixels are read from the canvas's kept picture, not from the screen, so the window need not
    // be exposed.
    QColor Pixel(int x, int y) { return form->BoardCanvas()->KeptPicture().pixelColor(x, y); }

    // The scripted random hands the numbers out in order, so the same list always gives the same
    // problem.
    GeneratedProblem Problem(int level, std::vector<double> numbers)
    {
        FakeRandom scripted;
        scripted.script.assign(numbers.begin(), numbers.end());
        return GenerateProblem(level, 1, state.Seat(1).Questions, scripted);
    }
};

TEST_F(BoardTest, ClearSeatRowPaintsARoundedWhitePanelWithExclusiveEdges)
{
    Board().ClearSeatRow(2);
    // Seat 2's panel runs from y 280 up to, but not including, y 480.
    const int top = 220 + 60, bottom = 220 + 260;
    struct Probe { int x, y; QColor colour; };
    // Together the probes say that x 20 to 769 and y 280 to 479 are white, that 19, 770 and 480
    // are canvas, and that the corner pixels are cut off by the rounding.
    for (Probe p : {Probe{20, top, CanvasColour},            // outside the rounded corner
                    Probe{769, bottom - 1, CanvasColour},
                    Probe{20, top + 15, WhiteColour},        // the straight edges
                    Probe{769, top + 15, WhiteColour},
                    Probe{400, top, WhiteColour},
                    Probe{400, bottom - 1, WhiteColour},
                    Probe{400, top + 100, WhiteColour},
                    Probe{770, top + 100, CanvasColour},      // right and bottom are exclusive
                    Probe{400, bottom, CanvasColour},
                    Probe{19, top + 100, CanvasColour}}) {
        EXPECT_EQ(Pixel(p.x, p.y), p.colour) << p.x << "," << p.y;
    }
}

TEST_F(BoardTest, DrawingOneRowLeavesTheOtherRowsAlone)
{
    Board().ClearSeatRow(1);
    Board().ClearSeatRow(3);
    // A deep copy of the image as it is before seat 2 draws.
    const QImage before = form->BoardCanvas()->KeptPicture().copy();

    state.Seat(2).Level = 8;
    Board().ClearSeatRow(2);
    Board().DrawSeatHeader(2, "いろいろ ( 1)  せいせき：");
    const GeneratedProblem p = Problem(8, {FakeRandom::For(213 - 111, 988), FakeRandom::For(12, 97),
                                           FakeRandom::For(2, 9), FakeRandom::For(5, 14)});
    Board().DrawProblem(2, p.Instruction, p.InstructionPointSize, p.ExpressionText);
    Board().ShowMark(2, "○");
    // The mark is shown and then erased, so a mark that is not fully erased shows up as a
    // difference inside the panel only.
    Board().EraseMark(2);

    const QImage& after = form->BoardCanvas()->KeptPicture();
    for (int y = 0; y < after.height(); ++y) {
        // Every row outside seat 2's panel must match pixel for pixel. ASSERT stops at the first
        // difference, so a broken row reports only one pixel.
        if (y >= 280 && y < 480) continue;   // seat 2's panel
        for (int x = 0; x < after.width(); ++x)
            ASSERT_EQ(after.pixel(x, y), before.pixel(x, y)) << x << "," << y;
    }
    // The panel itself must have changed, so a board that draws nothing cannot pass the loop
    // above.
    EXPECT_NE(after.copy(20, 280, 750, 200), before.copy(20, 280, 750, 200));
}

TEST_F(BoardTest, BoxesAndLabelFollowTheMeasuredProblemLine)
{
    struct Case { int level; std::vector<double> numbers; const char* expression; };
    const Case cases[] = {
        {3, {FakeRandom::For(8, 9), FakeRandom::For(6, 8)}, "6.3 ÷ 7 ="},
        {8, {FakeRandom::For(213 - 111, 988), FakeRandom::For(12, 97), FakeRandom::For(2, 9), FakeRandom::For(5, 14)},
         "298.7 ÷ 14 ="},
    };
    int previousLeft = 0;
    // The cases run from the shorter line to the longer one; the check that the boxes move right
    // depends on that order.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expression);
        GeneratedProblem p = Problem(c.level, c.numbers);
        ASSERT_EQ(p.ExpressionText, c.expression);
        Board().DrawProblem(3, p.Instruction, p.InstructionPointSize, p.ExpressionText);
        const int w = form->BoardCanvas()->TextWidth(QString::fromUtf8(c.expression));
        SeatRow& row = form->Row(3);
        // Seat 3's row is offset by 440. With a measured width w, the quotient box spans w+100 to
        // w+227, the label sits at w+238, and the remainder box at w+318.
        EXPECT_EQ(row.quotientBox->pos(), QPoint(w + 100, 440 + 155));
        EXPECT_EQ(row.remainderLabel->pos(), QPoint(w + 238, 440 + 165));
        EXPECT_EQ(row.remainderBox->pos(), QPoint(w + 318, 440 + 155));
        EXPECT_EQ(row.quotientBox->size(), QSize(128, 44));
        EXPECT_GT(row.quotientBox->x(), previousLeft);   // the longer line pushes the boxes right
        previousLeft = row.quotientBox->x();
        EXPECT_EQ(form->BoardCanvas()->FontPoints(), 24);   // also after an 18-point instruction
    }
}

TEST_F(BoardTest, TheActiveAnswerBoxIsPinkAndTheOtherWhite)
{
    SeatRow& row = form->Row(1);
    // The active box is pink (255, 200, 200) and the other one is white.
    form->ShowActiveBox(1, AnswerBoxId::Remainder);
    EXPECT_EQ(BackColor(row.quotientBox), WhiteColour);
    EXPECT_EQ(BackColor(row.remainderBox), QColor(255, 200, 200));
    form->ShowActiveBox(1, AnswerBoxId::Quotient);
    EXPECT_EQ(BackColor(row.quotientBox), QColor(255, 200, 200));
    EXPECT_EQ(BackColor(row.remainderBox), WhiteColour);
}

TEST_F(BoardTest, TheMarkIsRedWhileShownAndFullyErasedAfter)
{
    Board().ClearSeatRow(1);
    // Counts pure red pixels in the area of seat 1's mark, x 55 to 95 and y 150 to 209.
    auto redPixels = [&] {
        int red = 0;
        const QImage& image = form->BoardCanvas()->KeptPicture();
        for (int y = 150; y < 210; ++y)
            for (int x = 55; x < 96; ++x)
                if (image.pixelColor(x, y) == QColor(255, 0, 0)) ++red;
        return red;
    };
    for (const char* mark : {"○", "×"}) {
        Board().ShowMark(1, mark);
        // More than 20 red pixels means the mark was drawn in red, not just a stray pixel.
        EXPECT_GT(redPixels(), 20) << mark;
        Board().EraseMark(1);
        EXPECT_EQ(redPixels(), 0) << mark;
    }
}

}  // namespace
}  // namespace mirute::test
