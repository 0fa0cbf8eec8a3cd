#pragma once

namespace mirute {

// What the teacher has turned on or off for every seat. The defaults keep
// the drill as it always was, apart from the review button, which asks
// nothing new of the records.
struct TeacherSettings {
    // The right answer, in blue, after a question's third miss (and what
    // goes with it). Off: the right answer is never shown to a pupil.
    bool ShowRightAnswer = false;
    // The "まちがいなおし" button on the result picture.
    bool Review = true;

    bool operator==(const TeacherSettings&) const = default;
};

}  // namespace mirute
