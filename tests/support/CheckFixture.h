#pragma once
#include <string>
#include <vector>

#include "tests/support/DrillFixture.h"

namespace mirute::test {

// Level buttons in the order of the level menu.
enum LevelButtonIndex { Level1 = 0, Level3 = 2, Level4 = 3, Level5 = 4, Level9 = 7, Level10 = 8 };

// The drill over fakes with the helpers a check needs.
class CheckTest : public DrillTest {
protected:
    int Question(int seat) { return Seat(seat).QuestionNumber(); }
    QuestionResult MarkOf(int seat, int q) { return Seat(seat).Record(q).Mark; }
    int TriesOf(int seat, int q) { return Seat(seat).Record(q).Tries; }
    std::vector<std::string> FileLines(int seat) { return Lines(Seat(seat).RecordPath); }
    const std::string& Quotient(int seat) { return screen.At(seat).boxes[0]; }
    const std::string& Remainder(int seat) { return screen.At(seat).boxes[1]; }

    // No level used here has a quotient of 1.
    void AnswerWrong(int seat) { Answer(seat, "1", ""); }
};

}  // namespace mirute::test
