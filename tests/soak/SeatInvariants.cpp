#include "tests/soak/SeatInvariants.h"

#include <cmath>

#include "answering/Review.h"

namespace mirute::soak {
namespace {

bool IsWhole(float v, int low, int high)
{
    return std::isfinite(v) && v == std::floor(v) && v >= static_cast<float>(low) && v <= static_cast<float>(high);
}

bool Fail(std::string& why, const std::string& what)
{
    why = what;
    return false;
}

// A decided question: ○ at the first try, △ at the second or third, ×
// after three.
bool MarkFitsTries(int mark, int tries)
{
    switch (mark) {
    case 1: return tries == 1;
    case 2: return tries == 2 || tries == 3;
    case 3: return tries == 3;
    default: return false;
    }
}

bool CheckTable(const SeatState& s, std::string& why)
{
    const float counter = s.Slots[SlotIndex::QuestionNumber];
    if (!IsWhole(counter, 0, LastQuestionBlock))
        return Fail(why, "Slots question number out of range: " + std::to_string(counter));
    const int q = static_cast<int>(counter);
    if (s.Problems.size() != static_cast<size_t>(q))
        return Fail(why, "kept problems (" + std::to_string(s.Problems.size()) + ") differ from question " +
                             std::to_string(q));
    if (s.ReviewProblems.size() > static_cast<size_t>(LastQuestionBlock))
        return Fail(why, "a review set longer than the table");
    if (s.MissCount < 0 || s.MissCount > q) return Fail(why, "MissCount " + std::to_string(s.MissCount) + " at question " + std::to_string(q));

    // Entries no question uses stay 0: a write outside a block shows here.
    for (int i = 0; i < SlotCount; ++i) {
        const int inBlock = i <= 10 ? -1 : (i - 1) % 10 + 1;   // 1..10 within block (i - 1) / 10
        const bool used = i == 1 || inBlock == 1 || inBlock == 2 || inBlock == 6 || inBlock == 10;
        if (!used && s.Slots[static_cast<size_t>(i)] != 0.0f)
            return Fail(why, "Slots entry " + std::to_string(i) + " that no question uses holds a value");
    }
    for (int b = 1; b <= LastQuestionBlock; ++b) {
        const float markValue = s.Slots[static_cast<size_t>(SlotIndex::QuestionMark(b))];
        const float triesValue = s.Slots[static_cast<size_t>(SlotIndex::TryCount(b))];
        const std::string block = "Slots block " + std::to_string(b) + " (question " + std::to_string(q) + "): ";
        if (!IsWhole(markValue, 0, 3) || !IsWhole(triesValue, 0, 3)) return Fail(why, block + "mark or tries out of range");
        const int mark = static_cast<int>(markValue), tries = static_cast<int>(triesValue);
        if (b > q && (mark != 0 || tries != 0 || s.Slots[static_cast<size_t>(SlotIndex::Quotient(b))] != 0.0f))
            return Fail(why, block + "a block past the current question is not clear");
        if (b < q && !MarkFitsTries(mark, tries)) return Fail(why, block + "an earlier question is not decided");
        if (b == q && mark == 0 && tries > 2) return Fail(why, block + "an open question with three tries");
        if (b == q && mark != 0 && !MarkFitsTries(mark, tries)) return Fail(why, block + "mark does not fit the tries");
    }
    return true;
}

bool CheckPanels(const SeatState& s, const test::FakeScreen& screen, const test::FakeBoard& board, int seat,
                 std::string& why)
{
    const auto shown = [&](SeatControl c) { return screen.IsVisible(seat, c); };
    const bool signedIn = s.QuestionTotal != 0;
    if (shown(SeatControl::SignInPanel) == signedIn)
        return Fail(why, signedIn ? "the sign-in panel shows after the sign-in" : "signed out without the sign-in panel");
    if (shown(SeatControl::ResultPicture) && shown(SeatControl::AllRightPicture))
        return Fail(why, "both result pictures shown");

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
        if (q < 1) return Fail(why, "the board shows without a question");
        if (s.Slots[static_cast<size_t>(SlotIndex::QuestionMark(q))] != 0.0f)
            return Fail(why, "the board shows a question that is already decided");
        const std::string& expression = s.Problems[static_cast<size_t>(q - 1)].ExpressionText;
        if (board.rows[static_cast<size_t>(seat)].expression != expression || s.ProblemText != expression + " ")
            return Fail(why, "the board's problem is not the question's");
    }
    if (shown(SeatControl::ResultPicture)) {
        if (s.MissCount == 0) return Fail(why, "the result picture shows for a set without misses");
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
    if (state.CurrentSeat < 0 || state.CurrentSeat > SeatCount) return Fail(why, "CurrentSeat out of range");
    const SeatState& s = state.Seat(seat);
    switch (s.Level) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 8: case 9: case 10: break;
    default: return Fail(why, "Level " + std::to_string(s.Level));
    }
    if (s.QuestionTotal != 0 && s.QuestionTotal != 5 && s.QuestionTotal != 8 && s.QuestionTotal != 10)
        return Fail(why, "QuestionTotal " + std::to_string(s.QuestionTotal));
    if (s.ActiveAnswerBox != 0 && s.ActiveAnswerBox != 1) return Fail(why, "ActiveAnswerBox out of range");
    if (s.MissCounted != 0 && s.MissCounted != 1) return Fail(why, "MissCounted out of range");
    return CheckTable(s, why) && CheckPanels(s, screen, board, seat, why);
}

}  // namespace mirute::soak
