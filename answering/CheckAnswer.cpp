#include "answering/CheckAnswer.h"

#include <optional>

#include "answering/AnswerReading.h"
#include "answering/FinishSet.h"
#include "answering/Review.h"
#include "seats/NextQuestion.h"
#include "records/RecordFile.h"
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

// What one check decided; worked out once, so a retried attempt neither
// counts the try again nor changes the recall texts again.
struct Verdict {
    int q;
    int tryNumber;
    bool right;
    std::string line;
};

Verdict Judge(Drill& drill, int seat, int levelSeconds, int questionSeconds)
{
    SeatState& s = drill.state.Seat(seat);
    const std::string quotientText = drill.screen.BoxText(seat, AnswerBoxId::Quotient);
    const std::string remainderText = drill.screen.BoxText(seat, AnswerBoxId::Remainder);

    double quotient = QuotientByForm(quotientText, ReadAnswerNumber(quotientText));
    double remainder = ReadAnswerNumber(remainderText);

    Verdict v{};
    v.q = s.QuestionNumber();
    float& tries = s.Slots[SlotIndex::TryCount(v.q)];
    tries += 1.0f;
    v.tryNumber = static_cast<int>(tries);
    v.right = MatchesStored(quotient, s.Slots[SlotIndex::Quotient(v.q)]) &&
              MatchesStored(remainder, s.Slots[SlotIndex::Remainder(v.q)]);
    s.PrevQuotientText = quotientText;
    s.PrevRemainderText = remainderText;
    v.line = AnswerLine(s.ProblemText, v.right, quotientText, remainderText, levelSeconds, questionSeconds);
    return v;
}

void FollowRightAnswer(Drill& drill, int seat, const Verdict& v, RecordFile& primary)
{
    SeatState& s = drill.state.Seat(seat);
    FlashMark(drill, seat, "○");
    s.Slots[SlotIndex::QuestionMark(v.q)] = v.tryNumber == 1 ? 1.0f : 2.0f;
    if (!SetEndsAfter(s, v.q, true)) {
        NextQuestion(drill);
        primary.Close();
    } else {
        primary.Close();
        FinishSet(drill, seat);
    }
}

void FollowWrongAnswer(Drill& drill, int seat, const Verdict& v, RecordFile& primary)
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
        if (SetEndsAfter(s, v.q, false)) {
            primary.Close();
            FinishSet(drill, seat);
            return;
        }
        NextQuestion(drill);
    }
    primary.Close();
}

}  // namespace

void CheckAnswer(Drill& drill, int seat)
{
    ProgramState& state = drill.state;
    state.CurrentSeat = static_cast<int16_t>(seat);
    ClearRightAnswer(drill, seat);
    UpdateSeatElapsed(state, drill.services.clock);
    SeatState& s = state.Seat(seat);
    const int levelSeconds = s.ElapsedSeconds;
    const int questionSeconds = s.ElapsedSeconds - s.QuestionStartElapsed;

    std::optional<Verdict> verdict;
    bool primaryWritten = false;
    for (int attempt = 1; attempt <= MaxAttempts; ++attempt) {
        RecordFile primary;
        if (!primary.Open(s.RecordPath, RecordFile::Mode::Append)) continue;

        if (drill.screen.BoxText(seat, AnswerBoxId::Quotient).empty()) {
            drill.services.messages.Inform(EmptyAnswerMessage);
            return;
        }
        s.ActiveAnswerBox = 0;
        if (!verdict) verdict = Judge(drill, seat, levelSeconds, questionSeconds);

        // A line already in the primary file is not written there twice.
        if (!primaryWritten) {
            if (!primary.WriteLine(verdict->line)) continue;
            primaryWritten = true;
        }
        if (!state.SecondRecordDir.empty() && !AppendLineToFile(s.SecondRecordPath, verdict->line)) continue;

        if (verdict->right) FollowRightAnswer(drill, seat, *verdict, primary);
        else FollowWrongAnswer(drill, seat, *verdict, primary);
        return;
    }
}

}  // namespace mirute
