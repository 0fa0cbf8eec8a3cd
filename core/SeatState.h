#pragma once
#include <array>
#include <cassert>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/GeneratedProblem.h"
#include "core/TeacherSettings.h"
#include "records/RecordFile.h"

namespace mirute {

// A set ends at question 99 at the latest: the seat keeps no more.
constexpr int LastQuestion = 99;

constexpr bool IsQuestionInTable(int q) { return q >= 1 && q <= LastQuestion; }

// How a question ended, as the seat's header shows it.
enum class QuestionResult {
    Open,       // still asked, or never asked; shows nothing
    FirstTry,   // ○ right at the first try
    LaterTry,   // △ right at a later try
    Missed,     // × missed three times
};

// One question of the set: its right answer, kept as single-precision
// floats because typed answers are compared with them at that precision,
// how it ended and how many of its tries were recorded.
struct QuestionRecord {
    float RightQuotient = 0.0f;
    float RightRemainder = 0.0f;
    QuestionResult Mark = QuestionResult::Open;
    int Tries = 0;

    bool operator==(const QuestionRecord&) const = default;
};

// The questions of a set by their number, 1..99. Entry 0 stands for the
// time before the first question: it answers 0 and counts a stray try
// there, as no question is asked yet.
using QuestionTable = std::array<QuestionRecord, LastQuestion + 1>;

enum class AnswerBoxId { Quotient = 0, Remainder = 1 };

struct SeatState {
    int16_t Level = 0;
    int16_t QuestionTotal = 0;
    std::string RecordPath;
    std::string SecondRecordPath;
    int32_t LevelStartTime = 0;
    int32_t ElapsedSeconds = 0;
    int32_t QuestionStartElapsed = 0;
    std::string ProblemText;
    // The answer as typed, by keypad or keyboard; the screen shows it.
    std::string TypedQuotient;
    std::string TypedRemainder;
    AnswerBoxId ActiveBox = AnswerBoxId::Quotient;   // where the keypad types
    std::string PrevQuotientText;
    std::string PrevRemainderText;
    int16_t MissCount = 0;
    int16_t MissCounted = 0;
    int Question = 0;   // the question on the board, 0 before the first
    QuestionTable Questions{};
    // The problem of each question of the set, question q at q - 1, kept so
    // that a missed one can be shown and asked again.
    std::vector<GeneratedProblem> Problems;
    // The problems a review set asks, in order; empty in an ordinary set.
    std::vector<GeneratedProblem> ReviewProblems;
    // The menu line at the end of a set is still to be written.
    bool MenuLinePending = false;

    int QuestionNumber() const { return Question; }
    bool IsReviewSet() const { return !ReviewProblems.empty(); }

    QuestionRecord& Record(int q)
    {
        assert(q >= 0 && q <= LastQuestion);
        return Questions.at(static_cast<size_t>(q));
    }
    const QuestionRecord& Record(int q) const
    {
        assert(q >= 0 && q <= LastQuestion);
        return Questions.at(static_cast<size_t>(q));
    }

    std::string& Typed(AnswerBoxId box) { return box == AnswerBoxId::Remainder ? TypedRemainder : TypedQuotient; }
    const std::string& Typed(AnswerBoxId box) const
    {
        return box == AnswerBoxId::Remainder ? TypedRemainder : TypedQuotient;
    }
};

// A second record file: the lines written since the latest sign-in with its
// name, by every seat signed in with that name, and how many of them the
// file holds; it is behind while its folder cannot be written.
struct SecondCopy {
    std::vector<std::string> Lines;
    size_t Written = 0;
    CopyEnd End;   // what the last write left at the copy's end
};

// The state shared by every handler for the whole run. Texts are UTF-8.
// Seats are numbered from 1; the front-end decides how many there are.
class ProgramState {
public:
    explicit ProgramState(int seatCount) : seats_(static_cast<size_t>(seatCount))
    {
        assert(seatCount >= 1);
    }

    std::string RecordDrive;
    std::string SecondRecordDir;
    // True while RecordDrive is the built-in default folder, which the
    // program may create; a folder named in RECDRV.DAT is never created.
    bool RecordDriveIsDefault = false;
    std::map<std::string, SecondCopy> SecondCopies;   // by SecondRecordPath
    TeacherSettings Settings;

    int SeatCount() const { return static_cast<int>(seats_.size()); }
    bool IsSeat(int s) const { return s >= 1 && s <= SeatCount(); }

    SeatState& Seat(int s)
    {
        assert(IsSeat(s));
        return seats_.at(static_cast<size_t>(s - 1));
    }
    const SeatState& Seat(int s) const
    {
        assert(IsSeat(s));
        return seats_.at(static_cast<size_t>(s - 1));
    }

private:
    std::vector<SeatState> seats_;
};

}  // namespace mirute
