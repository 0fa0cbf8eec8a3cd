#pragma once
#include <array>

#include "core/Board.h"
#include "core/SeatState.h"
#include "ui/drill/Canvas.h"
#include "ui/drill/SeatRow.h"

namespace mirute {

// Draws a seat's row of the board on the canvas and places its answer
// boxes. The other rows are never touched.
class BoardView : public Board {
public:
    BoardView(Canvas& canvas, std::array<SeatRow, WindowSeatCount>& rows) : canvas_(canvas), rows_(rows) {}

    void ClearSeatRow(int seat) override;
    void DrawSeatHeader(int seat, const std::string& header) override;
    void DrawProblem(int seat, const std::string& instruction, int instructionPoints,
                     const std::string& expression) override;
    void ShowMark(int seat, const std::string& mark) override;
    void EraseMark(int seat) override;
    void ShowRightAnswer(int seat, const std::string& answer, const GeneratedProblem& problem) override;
    void ClearRightAnswer(int seat) override;

private:
    Canvas& canvas_;
    std::array<SeatRow, WindowSeatCount>& rows_;
};

}  // namespace mirute
