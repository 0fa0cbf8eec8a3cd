#include "answering/CheckAnswer.h"

#include "answering/AnswerReading.h"
#include "answering/FinishSet.h"
#include "answering/Review.h"
#include "seats/NextQuestion.h"
#include "seats/SeatRecords.h"
#include "records/RecordLines.h"
#include "core/SeatClock.h"

namespace mirute {

const char* const EmptyAnswerMessage = "こたえをタイプしてください。";

namespace {

constexpr int MaxAttempts = 10;

void FlashMark(Drill& drill, int seat, const char* mark)
{
    drill.board.ShowMark(seat, mark);
    drill.services.beeper.Beep();
    drill.services.pause.AfterMark();
    drill.board.EraseMark(seat);
}

// What one check decided, worked out before anything changes, so a check
// whose line cannot be recorded leaves the seat as it was.
struct Verdict {
    int q;
    int tryNumber;
    bool right;
    std::string quotientText, remainderText;
    std::string line;
};

Verdict Judge(Drill& drill, int seat, int levelSeconds, int questionSeconds)
{
    const SeatState& s = drill.state.Seat(seat);
    Verdict v{};
    v.quotientText = drill.screen.BoxText(seat, AnswerBoxId::Quotient);
    v.remainderText = drill.screen.BoxText(seat, AnswerBoxId::Remainder);
    const double quotient = QuotientByForm(v.quotientText, ReadAnswerNumber(v.quotientText));
    const double remainder = ReadAnswerNumber(v.remainderText);

    v.q = s.QuestionNumber();
    v.tryNumber = static_cast<int>(s.Slots[SlotIndex::TryCount(v.q)] + 1.0f);
    v.right = MatchesStored(quotient, s.Slots[SlotIndex::Quotient(v.q)]) &&
              MatchesStored(remainder, s.Slots[SlotIndex::Remainder(v.q)]);
    v.line = AnswerLine(s.ProblemText, v.right, v.quotientText, v.remainderText, levelSeconds, questionSeconds);
    return v;
}

// The try counts once its line is recorded.
void CountTry(SeatState& s, const Verdict& v)
{
    s.ActiveAnswerBox = 0;
    s.Slots[SlotIndex::TryCount(v.q)] += 1.0f;
    s.PrevQuotientText = v.quotientText;
    s.PrevRemainderText = v.remainderText;
}

void FollowRightAnswer(Drill& drill, int seat, const Verdict& v)
{
    SeatState& s = drill.state.Seat(seat);
    FlashMark(drill, seat, "○");
    s.Slots[SlotIndex::QuestionMark(v.q)] = v.tryNumber == 1 ? 1.0f : 2.0f;
    if (SetEndsAfter(s, v.q, true)) FinishSet(drill, seat);
    else NextQuestion(drill);
}

void FollowWrongAnswer(Drill& drill, int seat, const Verdict& v)
{
    SeatState& s = drill.state.Seat(seat);
    if (s.MissCounted == 0) {
        s.MissCount += 1;
        s.MissCounted = 1;
    }
    FlashMark(drill, seat, "×");
    drill.screen.SetBoxText(seat, AnswerBoxId::Quotient, "");
    drill.screen.SetBoxText(seat, AnswerBoxId::Remainder, "");
    s.ActiveAnswerBox = 0;
    drill.screen.ShowActiveBox(seat, AnswerBoxId::Quotient);
    if (v.tryNumber >= 3) {
        s.Slots[SlotIndex::QuestionMark(v.q)] = 3.0f;
        ShowRightAnswer(drill, seat, v.q);
        if (SetEndsAfter(s, v.q, false)) FinishSet(drill, seat);
        else NextQuestion(drill);
    }
}

}  // namespace

void CheckAnswer(Drill& drill, int seat)
{
    ProgramState& state = drill.state;
    state.CurrentSeat = static_cast<int16_t>(seat);
    ClearRightAnswer(drill, seat);
    UpdateSeatElapsed(state, drill.services.clock);
    SeatState& s = state.Seat(seat);

    if (drill.screen.BoxText(seat, AnswerBoxId::Quotient).empty()) {
        drill.services.messages.Inform(EmptyAnswerMessage);
        return;
    }
    const Verdict v = Judge(drill, seat, s.ElapsedSeconds, s.ElapsedSeconds - s.QuestionStartElapsed);
    // A second file that fails catches up at a later line; only the
    // primary file decides whether the check counts.
    if (AppendRecordLine(state, seat, *drill.services.files, v.line, MaxAttempts) == RecordWrite::Failed) {
        drill.services.messages.Inform(RecordDiskMessage);
        return;
    }
    CountTry(s, v);
    if (v.right) FollowRightAnswer(drill, seat, v);
    else FollowWrongAnswer(drill, seat, v);
}

}  // namespace mirute
