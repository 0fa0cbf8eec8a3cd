#pragma once
#include <vector>

#include "seats/Drill.h"

namespace mirute {

// The problems of the seat's last set that were marked △ or ×, in the
// order they were met.
std::vector<GeneratedProblem> MissedProblems(const SeatState& seat);

// Whether the set is over once question q is decided (right, or marked ×
// at its third miss): an ordinary set after a right answer to question
// QuestionTotal or later, or at the table's last question; a review set
// after its last problem, however that one was marked.
bool SetEndsAfter(const SeatState& seat, int q, bool right);

// After question q's third miss, when the teacher has turned it on: its
// problem with the right answer on the seat's row, until the seat's next
// check or level start.
void ShowRightAnswer(Drill& drill, int seat, int q);
// A check begins: the answer shown after a third miss goes.
void ClearRightAnswer(Drill& drill, int seat);

// The result picture's "まちがいなおし" button: a set of the same level that
// asks the missed problems again, recorded as any set of that level. When
// its start line cannot be written, the result picture stays. Nothing
// happens while the teacher has turned the button off.
void StartReview(Drill& drill, int seat);

// The teacher's new settings, for every seat at once.
void ApplyTeacherSettings(Drill& drill, const TeacherSettings& settings);

}  // namespace mirute
