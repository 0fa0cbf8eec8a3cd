/*
 * Draws one seat's row on the shared canvas: clearing it, its header, its problem with the answer
 * boxes placed after the expression, the reset of those boxes, and the check mark. Each row is
 * offset by RowTop(seat), and rows_ is indexed by seat − 1, so seats count from 1.
 */
#include "app/BoardView.h"

#include "problems/SeatHeader.h"
#include "seats/SeatScreen.h"
#include "ui/Colours.h"
#include "ui/Controls.h"

#include <algorithm>

namespace mirute {

namespace {

constexpr int MarkX = 65;
constexpr int MarkSize = 26;
// The mark starts at x 65 and the problem line at x 96, so the mark area is at most 31 pixels
// wide.
constexpr int ProblemLineX = 96;

}  // namespace

void BoardView::ClearSeatRow(int seat)
{
    const int top = RowTop(seat);
    canvas_.SetForeColor(colours::White);
    canvas_.SetFillColor(colours::White);
    canvas_.SetFillStyle(Canvas::FillStyle::Solid);
    // Outline and fill are both white, covering the row from top+60 to top+260 with rounded
    // corners.
    canvas_.RoundRect(20, top + 60, 770, top + 260, 30, 30);
    canvas_.Refresh();
}

void BoardView::DrawSeatHeader(int seat, int level, int q)
{
    canvas_.SetPrintPosition(30, RowTop(seat) + 75);
    canvas_.SetForeColor(colours::Black);
    canvas_.Print(QString::fromStdString(SeatHeaderText(level, q, state_.Seat(seat).Slots)));
}

void BoardView::DrawProblem(int seat, const GeneratedProblem& problem)
{
    const int top = RowTop(seat);
    canvas_.SetFillStyle(Canvas::FillStyle::Transparent);
    const bool smaller = problem.InstructionPointSize == 18;
    // An 18-point instruction switches the font only for its own line, and 24 points is set again
    // after it.
    if (smaller) canvas_.SetFontPoints(18);
    canvas_.SetPrintPosition(80, top + 120);
    canvas_.SetForeColor(colours::Black);
    // state_.WorkText holds the last instruction drawn on any seat.
    state_.WorkText = problem.Instruction;
    canvas_.Print(QString::fromStdString(state_.WorkText));
    if (smaller) canvas_.SetFontPoints(24);

    const QString expression = QString::fromStdString(problem.ExpressionText);
    canvas_.SetPrintPosition(ProblemLineX, top + 160);
    canvas_.Print(expression);
    const int w = canvas_.TextWidth(expression);

    SeatRow& row = rows_[seat - 1];
    // The boxes follow the expression's width: with w 200 they sit at x 300, 438 and 518.
    row.Text1->move(w + 100, top + 155);
    row.Label4->move(w + 238, top + 165);
    row.Text3->move(w + 318, top + 155);
    canvas_.update();
}

void BoardView::ResetAnswerBoxes(int seat)
{
    SeatRow& row = rows_[seat - 1];
    // After a reset Text1 is pink and Text3 is white, and both are empty.
    SetBackColor(row.Text1, colours::ActivePink);
    row.Text1->setText(QString());
    SetBackColor(row.Text3, colours::White);
    row.Text3->setText(QString());
}

void BoardView::ShowMark(int seat, const QString& mark)
{
    canvas_.SetPrintPosition(MarkX, RowTop(seat) + 160);
    canvas_.SetForeColor(colours::MarkRed);
    canvas_.Print(mark);
    canvas_.Refresh();
}

void BoardView::EraseMark(int seat)
{
    // At least the 26-pixel square; at 24 points the mark is larger than
    // that, so the square grows to the mark's box, short of the problem line.
    const int width = std::max(MarkSize, std::min(canvas_.TextWidth("○"), ProblemLineX - MarkX));
    const int height = std::max(MarkSize, canvas_.LineHeight());
    canvas_.FillRect(MarkX, RowTop(seat) + 160, width, height, colours::White);
    canvas_.update();
}

}  // namespace mirute
