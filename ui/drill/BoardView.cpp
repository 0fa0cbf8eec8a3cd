/*
 * Implements the Board drawing calls for the desktop window. Each call draws or erases one seat's
 * row on the shared Canvas and moves, describes or shows that row's controls in the SeatRow array.
 * Seats are numbered from 1, so seat n uses rows_[n - 1] and RowTop(n).
 */
#include "ui/drill/BoardView.h"

#include "problems/WorkedDivision.h"
#include "ui/widgets/Accessible.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/Controls.h"

#include <algorithm>

namespace mirute {

namespace {

constexpr int MarkSize = 26;
constexpr int ProblemLineX = 96;

}  // namespace

void BoardView::ClearSeatRow(int seat)
{
    const int top = RowTop(seat);
    canvas_.SetForeColor(colours::White);
    canvas_.SetFillColor(colours::White);
    canvas_.SetFillStyle(Canvas::FillStyle::Solid);
    // A white rounded block from x 20 to 770, and from 60 to 260 below the row's top, covers what
    // the row drew; Refresh then repaints at once.
    canvas_.RoundRect(20, top + 60, 770, top + 260, 30, 30);
    canvas_.Refresh();
}

void BoardView::DrawSeatHeader(int seat, const std::string& header)
{
    canvas_.SetPrintPosition(30, RowTop(seat) + 75);
    canvas_.SetForeColor(colours::Black);
    canvas_.Print(QString::fromStdString(header));
}

void BoardView::DrawProblem(int seat, const std::string& instruction, int instructionPoints,
                            const std::string& expressionText)
{
    const int top = RowTop(seat);
    canvas_.SetFillStyle(Canvas::FillStyle::Transparent);
    // Only 18 points shrinks the instruction, and the font is set back to 24 afterwards; any other
    // value prints at the current size.
    const bool smaller = instructionPoints == 18;
    if (smaller) canvas_.SetFontPoints(18);
    canvas_.SetPrintPosition(80, top + 120);
    canvas_.SetForeColor(colours::Black);
    canvas_.Print(QString::fromStdString(instruction));
    if (smaller) canvas_.SetFontPoints(24);

    const QString expression = QString::fromStdString(expressionText);
    canvas_.SetPrintPosition(ProblemLineX, top + 160);
    canvas_.Print(expression);
    // The boxes follow the expression's width: with w of 200, the quotient box sits at x 300, the
    // label at 438 and the remainder box at 518.
    const int w = canvas_.TextWidth(expression);

    SeatRow& row = rows_[seat - 1];
    canvas_.MoveChild(row.quotientBox, {w + 100, top + 155});
    canvas_.MoveChild(row.remainderLabel, {w + 238, top + 165});
    canvas_.MoveChild(row.remainderBox, {w + 318, top + 155});
    // The problem is drawn, not a control: the boxes say what it is.
    Describe(row.quotientBox, QString::fromUtf8("答え"), expression + QString::fromUtf8(" の答えを入れます。"));
    Describe(row.remainderBox, QString::fromUtf8("あまり"), expression + QString::fromUtf8(" のあまりを入れます。"));
    // update schedules a repaint, unlike Refresh, which repaints at once.
    canvas_.update();
}

void BoardView::ShowMark(int seat, const std::string& mark)
{
    canvas_.SetPrintPosition(MarkX, RowTop(seat) + 160);
    canvas_.SetForeColor(colours::MarkRed);
    canvas_.Print(QString::fromStdString(mark));
    canvas_.Refresh();
    SeatRow& row = rows_[seat - 1];
    // Only the exact mark ○ counts as right; any other text is announced as wrong.
    const bool right = mark == "○";
    row.mark->show();
    Announce(row.mark, QString::fromStdString(mark) + QString::fromUtf8(right ? " 正解" : " まちがい"),
             QString::fromUtf8(right ? "答えは正しいです。" : "答えがちがいます。"));
}

void BoardView::EraseMark(int seat)
{
    // At least the 26-pixel square; at 24 points the mark is larger than
    // that, so the square grows to the mark's box, short of the problem line.
    const int width = std::max(MarkSize, std::min(canvas_.TextWidth("○"), ProblemLineX - MarkX));
    const int height = std::max(MarkSize, canvas_.LineHeight());
    canvas_.FillRect(MarkX, RowTop(seat) + 160, width, height, colours::White);
    canvas_.update();
    rows_[seat - 1].mark->hide();   // it keeps its name: the last check's mark
}

void BoardView::ShowRightAnswer(int seat, const std::string& answer, const GeneratedProblem& problem)
{
    // The problem on one line, its answer on the next.
    QString text = QString::fromStdString(answer);
    const qsizetype equals = text.indexOf(" = ");
    // Only the first " = " is split; text without one stays on a single line.
    if (equals >= 0) text.replace(equals, 3, " =\n");
    SeatRow& row = rows_[seat - 1];
    row.rightAnswerLabel->setText(text);
    row.rightAnswerLabel->show();
    Announce(row.rightAnswerLabel, QString::fromUtf8("正しい答え ") + QString::fromStdString(answer));
    // The worked division is set on the panel now; only its button is shown.
    row.workedDivisionPanel->SetDivision(WorkDivision(problem));
    row.workedDivisionButton->show();
}

void BoardView::ClearRightAnswer(int seat)
{
    SeatRow& row = rows_[seat - 1];
    row.rightAnswerLabel->hide();
    row.rightAnswerLabel->clear();
    row.workedDivisionButton->hide();
    // The panel is closed too, so a worked division from this answer is not left open.
    row.workedDivisionPanel->Close();
}

}  // namespace mirute
