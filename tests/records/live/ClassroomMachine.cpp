// One classroom machine for the tests of いまのようす: the drill's own
// seat and answer handlers over a fake screen, writing real record files to
// its record folder and a second (shared) folder, driven line by line from
// standard input so a test can run three at once:
//   signin <seat> <name> | start <seat> <button> | right <seat> | wrong <seat> | menu <seat>
// Each command answers "ok" (or "error") on standard output once its lines
// are in the files. The clock is the time of day.
#include <chrono>
#include <charconv>
#include <ctime>
#include <iostream>
#include <sstream>
#include <string>

#include "answering/AnswerEntry.h"
#include "answering/CheckAnswer.h"
#include "seats/Drill.h"
#include "seats/LevelButtons.h"
#include "seats/LevelLaunch.h"
#include "seats/RowMenu.h"
#include "seats/SignIn.h"
#include "tests/support/FakeBoard.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeRandom.h"
#include "tests/support/FakeScreen.h"
#include "tests/support/FakeServices.h"

namespace {

using namespace mirute;

void SetToNow(test::FakeClock& clock)
{
    const std::time_t now = std::time(nullptr);
    const std::tm local = *std::localtime(&now);
    clock.year = local.tm_year + 1900, clock.month = local.tm_mon + 1, clock.day = local.tm_mday;
    clock.Set(local.tm_hour, local.tm_min, local.tm_sec);
}

void Type(Drill& drill, int seat, const std::string& text)
{
    for (char c : text) {
        if (c == '.') PressPoint(drill, seat);
        else PressDigit(drill, seat, c - '0');
    }
}

std::string TextOf(float value)
{
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: classroom_machine <record folder/> <second folder/> <seed>\n";
        return 2;
    }
    test::FakeClock clock;
    test::FakeRandom random{static_cast<unsigned>(std::atoi(argv[3]))};
    test::FakeMessageBoxes messages;
    test::FakeBeeper beeper;
    test::FakePause pause;
    test::FakeScreen screen;
    test::FakeBoard board;
    ProgramState state{3};
    state.RecordDrive = argv[1];
    state.SecondRecordDir = argv[2];
    Drill drill{state, screen, board, Services{clock, random, messages, beeper, pause}};

    for (std::string line; std::getline(std::cin, line);) {
        std::istringstream in(line);
        std::string command;
        int seat = 0;
        in >> command >> seat;
        if (!state.IsSeat(seat)) {
            std::cout << "error" << std::endl;
            continue;
        }
        SetToNow(clock);
        const size_t shown = messages.shown.size();
        if (command == "signin") {
            std::string name;
            in >> name;
            screen.At(seat).name = name;
            screen.At(seat).questionCount = 5;
            SignIn(drill, seat);
        } else if (command == "start") {
            int button = 0;
            in >> button;
            const LevelButton& b = LevelButtons.at(static_cast<size_t>(button));
            StartLevel(drill, seat, b.level, b.startLiteral);
        } else if (command == "right" || command == "wrong") {
            const SeatState& s = state.Seat(seat);
            const int q = s.QuestionNumber();
            const float quotient = s.Record(q).RightQuotient, remainder = s.Record(q).RightRemainder;
            if (command == "wrong") {
                Type(drill, seat, TextOf(quotient + 1));
            } else {
                Type(drill, seat, TextOf(quotient));
                if (remainder != 0.0f) {
                    SelectRemainderBox(drill, seat);
                    Type(drill, seat, TextOf(remainder));
                }
            }
            CheckAnswer(drill, seat);
        } else if (command == "menu") {
            RowMenu(drill, seat);
        }
        std::cout << (messages.shown.size() == shown ? "ok" : "error") << std::endl;
    }
    return 0;
}
