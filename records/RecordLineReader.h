#pragma once
#include <string_view>

#include "records/ProblemText.h"

namespace mirute {

enum class LineKind { Header, Start, Answer, Menu, Other };

// One decoded record line, read back. The views point into the line.
struct ReadLine {
    LineKind Kind = LineKind::Other;
    std::string_view PupilName;   // Header
    int Level = 0;                // Start: 1 to 6, 8, 9 or 10
    std::string_view Problem;     // Answer: the problem text as written
    ProblemNumbers Numbers;       // Answer: its dividend and divisor
    std::string_view Typed;       // Answer: the quotient as typed
    bool Right = false;           // Answer: ○ (else ×)
    long QuestionSeconds = 0;     // Answer
    long LevelSeconds = 0;        // Answer: seconds since the level's start
    long TimeOfDay = -1;          // Start, Menu: seconds since midnight
};

// Which of the four kinds a line is, with its values. A line that fits
// none (torn, edited, empty) is Other.
ReadLine ReadRecordLine(std::string_view line);

// The level a start literal's number stands for: 01 to 06 are levels 1 to
// 6, 07 is level 10, 08 and 09 are levels 8 and 9; 0 for any other.
int LevelOfStartNumber(int number);

}  // namespace mirute
