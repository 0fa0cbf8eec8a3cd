#pragma once
#include <array>

#include "app/SeatRow.h"
#include "problems/Board.h"
#include "seats/SeatState.h"
#include "ui/Canvas.h"

namespace mirute {

// Draws a seat's row of the board on the canvas and places its answer
// boxes. The other rows are never touched.
class BoardView : public Board {
public:
    BoardView(Canvas& canvas, std::array<SeatRow, SeatCount>& rows, ProgramState& state)
        : canvas_(canvas), rows_(rows), state_(state) {}

    void ClearSeatRow(int seat) override;
    void DrawSeatHeader(int seat, int level, int q) override;
    void DrawProblem(int seat, const GeneratedProblem& problem) override;
    void ResetAnswerBoxes(int seat) override;

    // The check's mark at the start of the problem line.
    void ShowMark(int seat, const QString& mark);
    void EraseMark(int seat);

private:
    Canvas& canvas_;
    std::array<SeatRow, SeatCount>& rows_;
    ProgramState& state_;
};

}  // namespace mirute
