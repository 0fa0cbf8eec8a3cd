#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Board.h"
#include "core/SeatState.h"

namespace mirute::test {

// Keeps what each seat's row of the board shows, and a log of the calls.
class FakeBoard : public Board {
public:
    struct Row {
        std::string header, instruction, expression, mark;
        int instructionPoints = 0;
        int marksShown = 0;
        std::string rightAnswer;   // empty while none is shown
        std::string workedProblem;   // the expression of the problem shown worked with it

        bool operator==(const Row&) const = default;
    };
    std::vector<Row> rows;   // entry 0 is never a seat
    std::vector<std::string> calls;

    explicit FakeBoard(int seatCount = 3) : rows(static_cast<size_t>(seatCount) + 1) {}

    void ClearSeatRow(int seat) override
    {
        // The count of marks and the right answer outlive a new problem.
        const Row& old = rows[At(seat)];
        rows[At(seat)] = Row{.marksShown = old.marksShown, .rightAnswer = old.rightAnswer, .workedProblem = old.workedProblem};
        Log("clear", seat);
    }
    void DrawSeatHeader(int seat, const std::string& header) override
    {
        rows[At(seat)].header = header;
        Log("header " + header, seat);
    }
    void DrawProblem(int seat, const std::string& instruction, int points, const std::string& expression) override
    {
        Row& row = rows[At(seat)];
        row.instruction = instruction;
        row.instructionPoints = points;
        row.expression = expression;
        Log("problem " + expression, seat);
    }
    void ShowMark(int seat, const std::string& mark)  override
    {
        rows[At(seat)].mark = mark;
        ++rows[At(seat)].marksShown;
        Log("mark " + mark, seat);
    }
    void EraseMark(int seat) override
    {
        rows[At(seat)].mark.clear();
        Log("erase", seat);
    }
    void ShowRightAnswer(int seat, const std::string& answer, const GeneratedProblem& problem) override
    {
        rows[At(seat)].rightAnswer = answer;
        rows[At(seat)].workedProblem = problem.ExpressionText;
        Log("answer " + answer, seat);
    }
    void ClearRightAnswer(int seat) override
    {
        rows[At(seat)].rightAnswer.clear();
        rows[At(seat)].workedProblem.clear();
        Log("clear answer", seat);
    }

private:
    size_t At(int seat) const
    {
        if (seat < 1 || static_cast<size_t>(seat) >= rows.size()) throw std::out_of_range("no such seat");
        return static_cast<size_t>(seat);
    }
    void Log(const std::string& what, int seat) { calls.push_back(std::to_string(seat) + " " + what); }
};

}  // namespace mirute::test
