#include "answering/Review.h"

#include <algorithm>

#include "problems/AnswerText.h"
#include "seats/LevelButtons.h"
#include "seats/LevelLaunch.h"
#include "seats/RowMenu.h"

namespace mirute {

std::vector<GeneratedProblem> MissedProblems(const SeatState& seat)
{
    std::vector<GeneratedProblem> missed;
    const int last = std::min({seat.QuestionNumber(), LastQuestion, static_cast<int>(seat.Problems.size())});
    for (int q = 1; q <= last; ++q) {
        const QuestionResult mark = seat.Record(q).Mark;
        if (mark == QuestionResult::LaterTry || mark == QuestionResult::Missed) missed.push_back(seat.Problems[static_cast<size_t>(q - 1)]);
    }
    return missed;
}

bool SetEndsAfter(const SeatState& seat, int q, bool right)
{
    if (seat.IsReviewSet()) return q >= static_cast<int>(seat.ReviewProblems.size());
    // The table ends at question 99: a set that would go further ends
    // there, as after a right answer to its last question.
    return (right && q >= seat.QuestionTotal) || q >= LastQuestion;
}

void ShowRightAnswer(Drill& drill, int seat, int q)
{
    const SeatState& s = drill.state.Seat(seat);
    if (!drill.state.Settings.ShowRightAnswer) return;
    if (q < 1 || q > static_cast<int>(s.Problems.size())) return;
    const GeneratedProblem& problem = s.Problems[static_cast<size_t>(q - 1)];
    drill.board.ShowRightAnswer(seat, RightAnswerText(problem), problem);
}

void ClearRightAnswer(Drill& drill, int seat) { drill.board.ClearRightAnswer(seat); }

void StartReview(Drill& drill, int seat)
{
    const SeatState& s = drill.state.Seat(seat);
    if (!drill.state.Settings.Review) return;
    std::vector<GeneratedProblem> missed = MissedProblems(s);
    if (missed.empty()) return;
    const auto button = std::find_if(LevelButtons.begin(), LevelButtons.end(),
                                     [&](const LevelButton& b) { return b.level == s.Level; });
    if (button == LevelButtons.end()) return;

    // The menu line the end of the set could not write comes first, as the
    // picture's menu button writes it; while it cannot be written the review
    // does not start.
    if (s.MenuLinePending && !RowMenu(drill, seat)) return;
    if (!StartLevel(drill, seat, button->level, button->startLiteral, std::move(missed))) return;
    drill.screen.SetVisible(seat, SeatControl::ResultPicture, false);
}

void ApplyTeacherSettings(Drill& drill, const TeacherSettings& settings)
{
    drill.state.Settings = settings;
    // A result picture already shown follows at once; an answer already
    // shown stays until its seat's next check.
    for (int seat = 1; seat <= drill.state.SeatCount(); ++seat) {
        if (!drill.screen.IsVisible(seat, SeatControl::ResultPicture)) continue;
        drill.screen.SetVisible(seat, SeatControl::ReviewButton,
                                settings.Review && !MissedProblems(drill.state.Seat(seat)).empty());
    }
}

}  // namespace mirute
