/*
 * Moves a seat to its next question. It refuses a question past the table or past a review set's
 * problems. Otherwise it stamps the question's start time, redraws the row and its header, and
 * takes the problem from the review set or the generator. Finally it stores the right quotient and
 * remainder in the seat's table and keeps the problem in Problems.
 */
#include "problems/NextProblem.h"

#include <cassert>

#include "problems/GenerateProblem.h"
#include "problems/SeatHeader.h"
#include "core/SeatClock.h"

namespace mirute {

bool NextProblem(SeatState& seat, int seatNumber, const Clock& clock, RandomSource& random, Board& board)
{
    // The seat keeps questions 1..99 only.
    const int q = seat.Question + 1;
    if (!IsQuestionInTable(q)) {
        assert(!"NextProblem: no question left in the table");
        return false;
    }

    // A review set asks exactly its problems; it ends after the last one.
    if (seat.IsReviewSet() && q > static_cast<int>(seat.ReviewProblems.size())) {
        assert(!"NextProblem: a review set has no problem left");
        return false;
    }

    const int level = seat.Level;
    seat.MissCounted = 0;
    // Elapsed time is brought up to date first, so the new question's start is the moment it
    // appears.
    UpdateSeatElapsed(seat, clock);
    seat.QuestionStartElapsed = seat.ElapsedSeconds;
    board.ClearSeatRow(seatNumber);

    seat.Question = q;
    board.DrawSeatHeader(seatNumber, SeatHeaderText(level, q, seat.Questions));

    const GeneratedProblem problem = seat.IsReviewSet() ? seat.ReviewProblems[static_cast<size_t>(q - 1)]
                                                        : GenerateProblem(level, q, seat.Questions, random);
    // Resizing to q keeps Problems indexed by question minus one, and drops any entries beyond it.
    seat.Problems.resize(static_cast<size_t>(q));
    seat.Problems.back() = problem;
    QuestionRecord& question = seat.Record(q);
    question.RightQuotient = problem.Quotient;
    question.RightRemainder = problem.Remainder;

    board.DrawProblem(seatNumber, problem.Instruction, problem.InstructionPointSize, problem.ExpressionText);
    seat.ProblemText = problem.ExpressionText + " ";
    return true;
}

}  // namespace mirute
