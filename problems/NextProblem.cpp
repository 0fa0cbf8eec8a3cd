#include "problems/NextProblem.h"

#include <cassert>

#include "problems/GenerateProblem.h"
#include "problems/SeatHeader.h"
#include "core/SeatClock.h"

namespace mirute {

bool NextProblem(ProgramState& state, const Clock& clock, RandomSource& random, Board& board)
{
    const int s = state.CurrentSeat;
    if (s < 1 || s > SeatCount) {
        assert(!"NextProblem: no current seat");
        return false;
    }
    SeatState& seat = state.Seat(s);

    // The table holds question blocks 1..99 only. Checked on the float
    // itself so that no value of slot 1 can turn into an index outside it.
    const float next = seat.Slots[SlotIndex::QuestionNumber] + 1.0f;
    if (!(next >= 1.0f && next <= static_cast<float>(LastQuestionBlock))) {
        assert(!"NextProblem: no question block left in the table");
        return false;
    }

    // A review set asks exactly its problems; it ends after the last one.
    if (seat.IsReviewSet() && next > static_cast<float>(seat.ReviewProblems.size())) {
        assert(!"NextProblem: a review set has no problem left");
        return false;
    }

    const int level = seat.Level;
    seat.MissCounted = 0;
    UpdateSeatElapsed(state, clock);
    seat.QuestionStartElapsed = seat.ElapsedSeconds;
    board.ClearSeatRow(s);

    seat.Slots[SlotIndex::QuestionNumber] = next;
    const int q = static_cast<int>(next);
    board.DrawSeatHeader(s, SeatHeaderText(level, q, seat.Slots));

    const GeneratedProblem problem = seat.IsReviewSet() ? seat.ReviewProblems[static_cast<size_t>(q - 1)]
                                                        : GenerateProblem(level, q, seat.Slots, random);
    seat.Problems.resize(static_cast<size_t>(q));
    seat.Problems.back() = problem;
    seat.Slots[static_cast<size_t>(SlotIndex::Quotient(q))] = problem.Quotient;
    seat.Slots[static_cast<size_t>(SlotIndex::Remainder(q))] = problem.Remainder;

    state.WorkText = problem.Instruction;
    board.DrawProblem(s, problem.Instruction, problem.InstructionPointSize, problem.ExpressionText);
    seat.ProblemText = problem.ExpressionText + " ";
    return true;
}

}  // namespace mirute
