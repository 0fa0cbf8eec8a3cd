/*
 * Runs the check button. It clears any shown right answer, brings the elapsed time up to date and
 * refuses an empty quotient. It then judges the typed answer into a Verdict without changing
 * anything and appends that verdict's record line. Only after the line is written does it count
 * the try and follow on with ○ or ×, so a failed write leaves the seat as it was and another press
 * tries again. A right answer marks the question and moves on; a wrong one clears the boxes and,
 * on the third try, marks the question missed and moves on.
 */
#include "answering/CheckAnswer.h"

#include "answering/AnswerEntry.h"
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

// Attempt limit passed to AppendRecordLine for the primary record file.
constexpr int MaxAttempts = 10;

// The mark stays on the board through the beep and the pause, and is erased only after them.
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

Verdict Judge(const SeatState& s, int levelSeconds, int questionSeconds)
{
    Verdict v{};
    v.quotientText = s.TypedQuotient;
    v.remainderText = s.TypedRemainder;
    // The quotient goes through QuotientByForm, so texts such as ".5" or "2.50" never match; the
    // remainder is read as it stands.
    const double quotient = QuotientByForm(v.quotientText, ReadAnswerNumber(v.quotientText));
    const double remainder = ReadAnswerNumber(v.remainderText);

    v.q = s.QuestionNumber();
    const QuestionRecord& question = s.Record(v.q);
    // Tries is not yet incremented here: a question with Tries 2 gives tryNumber 3, which is the
    // third try.
    v.tryNumber = question.Tries + 1;
    v.right = MatchesStored(quotient, question.RightQuotient) && MatchesStored(remainder, question.RightRemainder);
    v.line = AnswerLine(s.ProblemText, v.right, v.quotientText, v.remainderText, levelSeconds, questionSeconds);
    return v;
}

// The try counts once its line is recorded.
void CountTry(SeatState& s, const Verdict& v)
{
    // After every recorded check, right or wrong, input starts again in the quotient box.
    s.ActiveBox = AnswerBoxId::Quotient;
    s.Record(v.q).Tries += 1;
    s.PrevQuotientText = v.quotientText;
    s.PrevRemainderText = v.remainderText;
}

void FollowRightAnswer(Drill& drill, int seat, const Verdict& v)
{
    SeatState& s = drill.state.Seat(seat);
    FlashMark(drill, seat, "○");
    // Only a right answer on try 1 counts as FirstTry; LaterTry still counts as missed for review.
    s.Record(v.q).Mark = v.tryNumber == 1 ? QuestionResult::FirstTry : QuestionResult::LaterTry;
    if (SetEndsAfter(s, v.q, true)) FinishSet(drill, seat);
    else NextQuestion(drill, seat);
}

void FollowWrongAnswer(Drill& drill, int seat, const Verdict& v)
{
    SeatState& s = drill.state.Seat(seat);
    // MissCount grows by one only while MissCounted is 0, so more misses add nothing while it
    // stays 1.
    if (s.MissCounted == 0) {
        s.MissCount += 1;
        s.MissCounted = 1;
    }
    FlashMark(drill, seat, "×");
    // The pupil starts the answer again from the quotient box.
    EraseAnswer(drill, seat);
    SelectQuotientBox(drill, seat);
    // Before the third try the seat stays on the same question with empty boxes.
    if (v.tryNumber >= 3) {
        s.Record(v.q).Mark = QuestionResult::Missed;
        ShowRightAnswer(drill, seat, v.q);
        if (SetEndsAfter(s, v.q, false)) FinishSet(drill, seat);
        else NextQuestion(drill, seat);
    }
}

}  // namespace

void CheckAnswer(Drill& drill, int seat)
{
    ProgramState& state = drill.state;
    SeatState& s = state.Seat(seat);
    // Runs before the empty-answer test, so even a refused check removes the shown answer.
    ClearRightAnswer(drill, seat);
    UpdateSeatElapsed(s, drill.services.clock);

    // Only the quotient is required; an empty remainder reads as 0.
    if (s.TypedQuotient.empty()) {
        drill.services.messages.Inform(EmptyAnswerMessage);
        return;
    }
    // Question time is total elapsed time minus the time at the question's start: 95 − 80 gives 15
    // seconds.
    const Verdict v = Judge(s, s.ElapsedSeconds, s.ElapsedSeconds - s.QuestionStartElapsed);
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
