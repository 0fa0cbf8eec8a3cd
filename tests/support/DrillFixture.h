#pragma once
#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "answering/AnswerEntry.h"
#include "answering/CheckAnswer.h"
#include "records/Cp932.h"
#include "records/TextFile.h"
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
#include "tests/support/FaultyFiles.h"
#include "tests/support/RecordTestSupport.h"

namespace mirute::test {

inline const std::string DiskMessage = "データ記録用フロッピーディスクをセットしてください。";

// The drill over a fake screen, a fake board and fake services, with its
// record folder in a fresh temporary folder: no window at all. Three seats
// unless a test asks for another number.
class DrillTest : public ::testing::Test {
protected:
    DrillTest() = default;
    explicit DrillTest(int seatCount) : screen(seatCount), board(seatCount), state(seatCount) {}

    TempDir dir;
    FakeClock clock;
    FakeRandom random{7};
    FakeMessageBoxes messages;
    FakeBeeper beeper;
    FakePause pause;
    static constexpr int Seats = 3;   // as in the window
    FakeScreen screen{Seats};
    FakeBoard board{Seats};
    FaultyFiles files;   // the real files until a test puts in a fault
    ProgramState state{Seats};
    Drill drill{state, screen, board, Services{clock, random, messages, beeper, pause, &files}};

    void SetUp() override
    {
        std::filesystem::create_directories(dir.path() / "records");
        state.RecordDrive = Records();
    }

    std::string Records() const { return dir.Prefix() + "records/"; }
    SeatState& Seat(int seat) { return state.Seat(seat); }

    // A second record folder in the temporary folder.
    std::string UseSecondFolder()
    {
        std::filesystem::create_directories(dir.path() / "second");
        state.SecondRecordDir = dir.Prefix() + "second/";
        return state.SecondRecordDir;
    }

    // Every file and folder under the test's temporary folder.
    std::set<std::string> Tree() const
    {
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path()))
            found.insert(std::filesystem::relative(entry.path(), dir.path()).string());
        return found;
    }

    // Every field of a seat, for comparing a seat before and after; kept
    // problems by their expressions.
    static auto Fields(const SeatState& s)
    {
        auto expressions = [](const std::vector<GeneratedProblem>& problems) {
            std::vector<std::string> texts;
            for (const GeneratedProblem& p : problems) texts.push_back(p.ExpressionText);
            return texts;
        };
        return std::make_tuple(s.Level, s.QuestionTotal, s.RecordPath, s.SecondRecordPath, s.LevelStartTime,
                               s.ElapsedSeconds, s.QuestionStartElapsed, s.ProblemText, s.TypedQuotient,
                               s.TypedRemainder, s.ActiveBox, s.PrevQuotientText, s.PrevRemainderText, s.MissCount,
                               s.MissCounted, s.Question, s.Questions,
                               expressions(s.Problems), expressions(s.ReviewProblems));
    }

    void SignIn(int seat, const std::string& name, int questions = 8)
    {
        screen.At(seat).name = name;
        screen.At(seat).questionCount = questions;
        mirute::SignIn(drill, seat);
    }

    // Button b of the level menu, in the order of LevelButtons.
    void StartLevel(int seat, int buttonIndex)
    {
        const LevelButton& b = LevelButtons.at(static_cast<size_t>(buttonIndex));
        mirute::StartLevel(drill, seat, b.level, b.startLiteral);
    }

    // Types a text with the seat's keypad.
    void Type(int seat, const std::string& text)
    {
        for (char c : text) {
            if (c == '.') PressPoint(drill, seat);
            else PressDigit(drill, seat, c - '0');
        }
    }

    void Check(int seat) { CheckAnswer(drill, seat); }

    void Answer(int seat, const std::string& quotient, const std::string& remainder)
    {
        Type(seat, quotient);
        if (!remainder.empty()) {
            SelectRemainderBox(drill, seat);
            Type(seat, remainder);
        }
        Check(seat);
    }

    // The shortest text of a stored answer ("1.2" for 12/10f); empty for a
    // remainder of 0.
    static std::string TextOf(float value, bool emptyForZero)
    {
        if (emptyForZero && value == 0.0f) return "";
        char text[32];
        auto end = std::to_chars(text, text + sizeof text, value).ptr;
        return std::string(text, end);
    }
    std::string RightQuotient(int seat)
    {
        const SeatState& s = Seat(seat);
        return TextOf(s.Record(s.QuestionNumber()).RightQuotient, false);
    }
    std::string RightRemainder(int seat)
    {
        const SeatState& s = Seat(seat);
        return TextOf(s.Record(s.QuestionNumber()).RightRemainder, true);
    }
    void AnswerRight(int seat) { Answer(seat, RightQuotient(seat), RightRemainder(seat)); }

    // A record file's lines, decoded, without their CR LF; a last line
    // without its line end is marked.
    static std::vector<std::string> Lines(const std::string& path)
    {
        const std::string bytes = ReadFileBytes(path).value_or("");
        const std::string text = Cp932ToUtf8(bytes).value_or("<undecodable>");
        std::vector<std::string> lines;
        size_t start = 0;
        while (start < text.size()) {
            const size_t end = text.find("\r\n", start);
            if (end == std::string::npos) {
                lines.push_back(text.substr(start) + "<no CR LF>");
                break;
            }
            lines.push_back(text.substr(start, end - start));
            start = end + 2;
        }
        return lines;
    }
};

}  // namespace mirute::test
