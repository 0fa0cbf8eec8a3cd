#pragma once
#include <array>
#include <cassert>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/GeneratedProblem.h"
#include "core/TeacherSettings.h"

namespace mirute {

constexpr int SeatCount = 3;
constexpr int SlotCount = 1001;   // indices 0..1000
constexpr int LastQuestionBlock = 99;

using SlotTable = std::array<float, SlotCount>;

// Where question q keeps its values in Slots.
namespace SlotIndex {
constexpr int QuestionNumber = 1;
constexpr int Quotient(int q) { return 10 * q + 1; }
constexpr int Remainder(int q) { return 10 * q + 2; }
constexpr int QuestionMark(int q) { return 10 * q + 6; }
constexpr int TryCount(int q) { return 10 * q + 10; }
}  // namespace SlotIndex

constexpr bool IsQuestionInTable(int q) { return q >= 1 && q <= LastQuestionBlock; }

struct SeatState {
    int16_t Level = 0;
    int16_t QuestionTotal = 0;
    std::string RecordPath;
    std::string SecondRecordPath;
    int32_t LevelStartTime = 0;
    int32_t ElapsedSeconds = 0;
    int32_t QuestionStartElapsed = 0;
    std::string ProblemText;
    int16_t ActiveAnswerBox = 0;   // 0 quotient box, 1 remainder box
    std::string PrevQuotientText;
    std::string PrevRemainderText;
    int16_t MissCount = 0;
    int16_t MissCounted = 0;
    SlotTable Slots{};
    // The problem of each question of the set, question q at q - 1, kept so
    // that a missed one can be shown and asked again.
    std::vector<GeneratedProblem> Problems;
    // The problems a review set asks, in order; empty in an ordinary set.
    std::vector<GeneratedProblem> ReviewProblems;
    // The menu line at the end of a set is still to be written.
    bool MenuLinePending = false;

    int QuestionNumber() const { return static_cast<int>(Slots[SlotIndex::QuestionNumber]); }
    bool IsReviewSet() const { return !ReviewProblems.empty(); }
};

// A second record file: the lines written since the latest sign-in with its
// name, by every seat signed in with that name, and how many of them the
// file holds; it is behind while its folder cannot be written.
struct SecondCopy {
    std::vector<std::string> Lines;
    size_t Written = 0;
    bool TornEnd = false;   // the copy ends in a broken line still to be closed
};

// The state shared by every handler for the whole run. Texts are UTF-8.
struct ProgramState {
    int16_t CurrentSeat = 0;
    std::string RecordDrive;
    std::string SecondRecordDir;
    std::string WorkText;
    // True while RecordDrive is the built-in default folder, which the
    // program may create; a folder named in RECDRV.DAT is never created.
    bool RecordDriveIsDefault = false;
    std::array<SeatState, SeatCount + 1> Seats{};  // entry 0 is never a seat
    std::map<std::string, SecondCopy> SecondCopies;   // by SecondRecordPath
    TeacherSettings Settings;

    SeatState& Seat(int s)
    {
        assert(s >= 1 && s <= SeatCount);
        return Seats.at(static_cast<size_t>(s));
    }
    const SeatState& Seat(int s) const
    {
        assert(s >= 1 && s <= SeatCount);
        return Seats.at(static_cast<size_t>(s));
    }
    SeatState& Current() { return Seat(CurrentSeat); }
};

}  // namespace mirute
