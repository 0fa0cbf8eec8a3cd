/*
 * Ends a seat's set by showing either the all-right picture, when MissCount is 0, or the result
 * picture with its score and review button, and then goes to the level menu.
 */
#include "answering/FinishSet.h"

#include "answering/Review.h"
#include "seats/RowMenu.h"

namespace mirute {

std::string ScoreText(int questions, int misses)
{
    std::string text = "出題数(" + std::to_string(questions) + ") ";
    // ScoreText(10, 3) gives "出題数(10) " followed by seven ○ and three ×.
    for (int i = 0; i < questions - misses; ++i) text += "○";
    for (int i = 0; i < misses; ++i) text += "×";
    return text;
}

void FinishSet(Drill& drill, int seat)
{
    const SeatState& s = drill.state.Seat(seat);
    if (s.MissCount == 0) {
        drill.screen.SetVisible(seat, SeatControl::AllRightPicture, true);
    } else {
        drill.screen.SetVisible(seat, SeatControl::ResultPicture, true);
        drill.screen.SetScoreText(seat, ScoreText(s.QuestionNumber(), s.MissCount));
        drill.screen.SetVisible(seat, SeatControl::ReviewButton,
                                drill.state.Settings.Review && !MissedProblems(s).empty());
    }
    RowMenu(drill, seat);
}

}  // namespace mirute
