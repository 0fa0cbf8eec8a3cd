/*
 * Checks one seat's state between events and stops at the first failure, with its reason in why.
 * CheckSeat tests Level, QuestionTotal and MissCounted, and that the screen's answer boxes show
 * the typed text. It then runs CheckTable, which ties the question table and the kept problems to
 * the current question number. Finally CheckPanels ties the visible controls, the view shown and
 * the fake board's row to that state.
 */
#include "tests/soak/SeatInvariants.h"

#include "answering/Review.h"

namespace mirute::soak {
namespace {

// Sets the reason and returns false, so each check can end with return Fail(...).
bool Fail(std::string& why, const std::string& what)
{
    why = what;
    return false;
}

// A decided question: ○ at the first try, △ at the second or third, ×
// after three.
bool MarkFitsTries(QuestionResult mark, int tries)
{
    // An Open mark never fits. For example, Missed with 2 tries returns false, and so does
    // FirstTry with 2.
    switch (mark) {
    case QuestionResult::FirstTry: return tries == 1;
    case QuestionResult::LaterTry: return tries == 2 || tries == 3;
    case QuestionResult::Missed: return tries == 3;
    case QuestionResult::Open: break;
    }
    return false;
}

bool CheckTable(const SeatState& s, std::string& why)
{
    const int q = s.QuestionNumber();
    if (q < 0 || q > LastQuestion) return Fail(why, "question number out of range: " + std::to_string(q));
    // There is one kept problem for each question reached: at question 3, three problems.
    if (s.Problems.size() != static_cast<size_t>(q))
        return Fail(why, "kept problems (" + std::to_string(s.Problems.size()) + ") differ from question " +
                             std::to_string(q));
    if (s.ReviewProblems.size() > static_cast<size_t>(LastQuestion))
        return Fail(why, "a review set longer than the table");
    // A seat cannot have more misses than questions reached.
    if (s.MissCount < 0 || s.MissCount > q) return Fail(why, "MissCount " + std::to_string(s.MissCount) + " at question " + std::to_string(q));

    // No check happens before the first question.
    if (!(s.Record(0) == QuestionRecord{})) return Fail(why, "the entry before the first question holds a value");
    // Entries after q must be empty and entries before q decided. Entry q may be Open with at most
    // two tries, or decided with a fitting count. For example, at q = 4, question 4 Open with 3
    // tries fails.
    for (int b = 1; b <= LastQuestion; ++b) {
        const QuestionRecord& question = s.Record(b);
        const QuestionResult mark = question.Mark;
        const int tries = question.Tries;
        const std::string entry = "question " + std::to_string(b) + " (at question " + std::to_string(q) + "): ";
        if (tries < 0 || tries > 3) return Fail(why, entry + "tries out of range");
        if (b > q && !(question == QuestionRecord{}))
            return Fail(why, entry + "a question past the current one is not clear");
        if (b < q && !MarkFitsTries(mark, tries)) return Fail(why, entry + "an earlier question is not decided");
        if (b == q && mark == QuestionResult::Open && tries > 2) return Fail(why, entry + "an open question with three tries");
        if (b == q && mark != QuestionResult::Open && !MarkFitsTries(mark, tries))
            return Fail(why, entry + "mark does not fit the tries");
    }
    return true;
}

bool CheckPanels(const SeatState& s, const test::FakeScreen& screen, const test::FakeBoard& board, int seat,
                 std::string& why)
{
    const auto shown = [&](SeatControl c) { return screen.IsVisible(seat, c); };
    // A nonzero QuestionTotal means signed in; the sign-in panel must show exactly when it is not.
    const bool signedIn = s.QuestionTotal != 0;
    if (shown(SeatControl::SignInPanel) == signedIn)
        return Fail(why, signedIn ? "the sign-in panel shows after the sign-in" : "signed out without the sign-in panel");
    if (shown(SeatControl::ResultPicture) && shown(SeatControl::AllRightPicture))
        return Fail(why, "both result pictures shown");

    // The quotient box stands for the answering group; the remainder box, check button and keypad
    // must match its visibility.
    const bool answering = shown(SeatControl::QuotientBox);
    for (SeatControl c : {SeatControl::RemainderBox, SeatControl::CheckButton, SeatControl::Keypad})
        if (shown(c) != answering) return Fail(why, "the answering controls are shown only in part");
    if (!signedIn && (answering || shown(SeatControl::ResultPicture) || shown(SeatControl::AllRightPicture)))
        return Fail(why, "controls of a set shown before the sign-in");

    const std::string seen = screen.Seen(seat);
    const int q = s.QuestionNumber();
    if (seen == "board") {
        // The board alone in view: a question must be open to work on.
        if (!answering) return Fail(why, "the board shows without its answering controls");
        // This guard and the table check already run let Problems[q - 1] below be indexed safely.
        if (q < 1) return Fail(why, "the board shows without a question");
        if (s.Record(q).Mark != QuestionResult::Open)
            return Fail(why, "the board shows a question that is already decided");
        const std::string& expression = s.Problems[static_cast<size_t>(q - 1)].ExpressionText;
        // ProblemText is the expression followed by one space, and the board row must show the
        // same expression.
        if (board.rows[static_cast<size_t>(seat)].expression != expression || s.ProblemText != expression + " ")
            return Fail(why, "the board's problem is not the question's");
    }
    if (shown(SeatControl::ResultPicture)) {
        if (s.MissCount == 0) return Fail(why, "the result picture shows for a set without misses");
        // A review button needs at least one missed problem to offer.
        if (shown(SeatControl::ReviewButton) && MissedProblems(s).empty())
            return Fail(why, "the review button shows with nothing to review");
    }
    if (shown(SeatControl::AllRightPicture) && s.MissCount != 0)
        return Fail(why, "the all-right picture shows for a set with misses");
    return true;
}

}  // namespace

bool CheckSeat(const ProgramState& state, const test::FakeScreen& screen, const test::FakeBoard& board, int seat,
               std::string& why)
{
    const SeatState& s = state.Seat(seat);
    // Levels 0 to 6 and 8 to 10 pass; 7 and any other value fail.
    switch (s.Level) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 8: case 9: case 10: break;
    default: return Fail(why, "Level " + std::to_string(s.Level));
    }
    // 0 stands for not signed in; a signed-in seat holds 5, 8 or 10.
    if (s.QuestionTotal != 0 && s.QuestionTotal != 5 && s.QuestionTotal != 8 && s.QuestionTotal != 10)
        return Fail(why, "QuestionTotal " + std::to_string(s.QuestionTotal));
    // The screen only shows what the seat holds as typed.
    if (screen.BoxShown(seat, AnswerBoxId::Quotient) != s.TypedQuotient ||
        screen.BoxShown(seat, AnswerBoxId::Remainder) != s.TypedRemainder)
        return Fail(why, "the answer boxes show another text than the seat holds");
    if (s.MissCounted != 0 && s.MissCounted != 1) return Fail(why, "MissCounted out of range");
    // CheckTable runs first because CheckPanels relies on Problems having q entries.
    return CheckTable(s, why) && CheckPanels(s, screen, board, seat, why);
}

}  // namespace mirute::soak
