#include "seats/LevelLaunch.h"

#include <utility>

#include "seats/NextQuestion.h"
#include "seats/SeatRecords.h"
#include "records/RecordLines.h"
#include "core/SeatClock.h"

namespace mirute {

bool StartLevel(Drill& drill, int seat, int level, std::string_view startLiteral,
                std::vector<GeneratedProblem> reviewProblems)
{
    ProgramState& state = drill.state;
    SeatState& s = state.Seat(seat);
    s.Level = static_cast<int16_t>(level);
    s.LevelStartTime = RoundHalfEven(drill.services.clock.SecondsSinceMidnight());

    // The set starts only when both files have the start line. When only
    // the second file fails, the line stays in the primary file, the seat
    // stays on its menu, and the copy catches up at the next line that
    // reaches the second folder.
    const RecordWrite written = AppendRecordLine(state, seat, *drill.services.files,
                                                 StartLine(startLiteral, drill.services.clock.TimeText()));
    if (written != RecordWrite::Done) {
        drill.services.messages.Inform(RecordDiskMessage);
        return false;
    }

    // Every set starts from a clean table and no misses, also after a set
    // that was left with the row menu button; and in the quotient box, which
    // the first question shows as the active one. A right answer still shown
    // from the last set goes: it may be the answer to this set's first problem.
    s.Question = 0;
    s.Questions = {};
    s.Problems.clear();
    s.ReviewProblems = std::move(reviewProblems);
    s.MissCount = 0;
    s.ActiveBox = AnswerBoxId::Quotient;
    drill.board.ClearRightAnswer(seat);
    NextQuestion(drill, seat);

    drill.screen.SetVisible(seat, SeatControl::QuotientBox, true);
    drill.screen.SetVisible(seat, SeatControl::RemainderBox, true);
    drill.screen.SetVisible(seat, SeatControl::CheckButton, true);
    drill.screen.SetVisible(seat, SeatControl::Keypad, true);
    drill.screen.SetVisible(seat, SeatControl::LevelMenu, false);
    return true;
}

}  // namespace mirute
