/*
 * Tests NextProblem on seat 2 of a three-seat state, with a fake clock, scripted draws and a board
 * that logs each call. RecordingBoard writes with each call the seat's miss count, start time,
 * question number, stored quotient and problem text as they stand at that moment, so the log shows
 * which state changes come before which board call. The fixture leaves seat 2 after its third
 * question with old values in place, and the tests check the order of steps, review sets, the kept
 * problems and the bounds of the question table.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "problems/GenerateProblem.h"
#include "problems/NextProblem.h"
#include "tests/support/ProblemLevels.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeRandom.h"

namespace mirute {
namespace {

using test::FakeRandom;

// Records each board call together with the seat values it could see then,
// so the order of NextProblem's steps shows in the log.
class RecordingBoard : public Board {
public:
    // The board reads state through a reference, so the state must outlive it.
    explicit RecordingBoard(const ProgramState& state) : state_(state) {}
    std::vector<std::string> calls;

    void ClearSeatRow(int seat) override { Record("clear", seat); }
    void DrawSeatHeader(int seat, const std::string& header) override { Record("header " + header, seat); }
    void DrawProblem(int seat, const std::string& instruction, int points, const std::string& expression) override
    {
        Record("problem " + instruction + " " + std::to_string(points) + " " + expression, seat);
    }
    void ShowMark(int seat, const std::string& mark) override { Record("mark " + mark, seat); }
    void EraseMark(int seat) override { Record("erase", seat); }
    void ShowRightAnswer(int seat, const std::string& answer, const GeneratedProblem&) override { Record("answer " + answer, seat); }
    void ClearRightAnswer(int seat) override { Record("clear answer", seat); }

private:
    // Reads the seat at the moment of the call, not afterwards.
    void Record(const std::string& what, int seat)
    {
        const SeatState& s = state_.Seat(seat);
        const int q = s.Question;
        calls.push_back(what + " | seat " + std::to_string(seat) + " miss " + std::to_string(s.MissCounted) +
                        " start " + std::to_string(s.QuestionStartElapsed) + " question " + std::to_string(q) +
                        " quotient " + std::to_string(s.Record(q).RightQuotient) + " text [" +
                        s.ProblemText + "]");
    }
    const ProgramState& state_;
};

struct NextProblemFixture : ::testing::Test {
    ProgramState state{3};
    test::FakeClock clock;
    FakeRandom random;
    // Declared after state, so state is built first when the board takes its reference.
    RecordingBoard board{state};

    void SetUp() override
    {
        SeatState& seat = state.Seat(2);
        seat.Level = 1;
        // With the level started at 36000 and the clock at 36012.4, the elapsed time is expected
        // to be 12 whole seconds.
        seat.LevelStartTime = 36000;
        seat.MissCounted = 1;
        seat.ActiveBox = AnswerBoxId::Remainder;
        seat.TypedQuotient = "7";
        seat.ProblemText = "old";
        seat.Question = 3;   // questions 1 to 3 done
        clock.seconds = 36012.4;
        for (double x : test::Script(test::RulesOf(1), 12, 3)) random.script.push_back(x);   // 3.6 ÷ 3
    }

    bool Next() { return NextProblem(state.Seat(2), 2, clock, random, board); }
};

TEST_F(NextProblemFixture, RunsItsStepsInOrderOnTheGivenSeat)
{
    EXPECT_TRUE(Next());

    // The log shows the order: the miss count is already 0 at the clear, the question becomes 4
    // before the header, the quotient 1.2 is stored before the problem is drawn, and the text
    // stays old until after the last call.
    const std::vector<std::string> expected = {
        "clear | seat 2 miss 0 start 12 question 3 quotient 0.000000 text [old]",
        "header レベル 1 ( 4)  せいせき： | seat 2 miss 0 start 12 question 4 quotient 0.000000 text [old]",
        "problem 次の計算をしましょう。 24 3.6 ÷ 3 = | seat 2 miss 0 start 12 question 4 quotient 1.200000 text [old]",
    };
    EXPECT_EQ(board.calls, expected);

    const SeatState& seat = state.Seat(2);
    EXPECT_EQ(seat.Question, 4);
    EXPECT_EQ(seat.Record(4).RightQuotient, 12.0f / 10.0f);
    EXPECT_EQ(seat.Record(4).RightRemainder, 0.0f);
    EXPECT_EQ(seat.ElapsedSeconds, 12);
    // The kept text is the expression followed by one blank.
    EXPECT_EQ(seat.ProblemText, "3.6 ÷ 3 = ");
    // The instruction is on the board and in the kept problem.
    ASSERT_EQ(seat.Problems.size(), 4u);
    EXPECT_EQ(seat.Problems.back().Instruction, "次の計算をしましょう。");
    // The answer boxes are left to the answer entry.
    EXPECT_EQ(seat.ActiveBox, AnswerBoxId::Remainder);
    EXPECT_EQ(seat.TypedQuotient, "7");
    // The other seats are untouched.
    EXPECT_EQ(state.Seat(1).Questions, QuestionTable{});
    EXPECT_EQ(state.Seat(3).Questions, QuestionTable{});
    EXPECT_EQ(state.Seat(1).Question, 0);
    EXPECT_EQ(state.Seat(3).Question, 0);
}

TEST_F(NextProblemFixture, ProblemTextEndsInExactlyOneBlankAndRemainderIsStored)
{
    SeatState& seat = state.Seat(2);
    seat.Level = 8;
    random.script.clear();
    // Level 8 with 213, 14 and k = 1, u = 5 gives 298.7 ÷ 14 with remainder 0.5, both stored for
    // question 4.
    for (double x : test::Script(test::RulesOf(8), 213, 14, 1, 5)) random.script.push_back(x);   // 298.7 ÷ 14
    Next();
    EXPECT_EQ(seat.ProblemText, "298.7 ÷ 14 = ");
    EXPECT_EQ(seat.Record(4).RightQuotient, std::strtof("21.3", nullptr));
    EXPECT_EQ(seat.Record(4).RightRemainder, std::strtof("0.5", nullptr));
}

// A review set asks its problems in order, as they are, also two with the
// same quotient in a row, and draws no random number for them.
TEST_F(NextProblemFixture, AReviewSetAsksItsProblemsInOrder)
{
    SeatState& seat = state.Seat(2);
    FakeRandom other;
    for (double x : test::Script(test::RulesOf(1), 12, 4)) other.script.push_back(x);   // 4.8 ÷ 4
    const GeneratedProblem first = GenerateProblem(1, 1, QuestionTable{}, random);
    const GeneratedProblem second = GenerateProblem(1, 1, QuestionTable{}, other);
    ASSERT_EQ(first.Quotient, second.Quotient);
    seat.Question = 0;
    seat.Questions = QuestionTable{};
    seat.ReviewProblems = {first, second};
    // These draws must stay unread, since a review set takes its problems as given.
    random.script = {0.99, 0.99, 0.99};

    for (const GeneratedProblem& expected : {first, second}) {
        ASSERT_TRUE(Next());
        const int q = seat.QuestionNumber();
        EXPECT_EQ(seat.ProblemText, expected.ExpressionText + " ");
        EXPECT_EQ(seat.Record(q).RightQuotient, expected.Quotient);
        EXPECT_EQ(seat.Record(q).RightRemainder, expected.Remainder);
        ASSERT_EQ(seat.Problems.size(), static_cast<size_t>(q));
        EXPECT_EQ(seat.Problems.back().DividendTimesScale, expected.DividendTimesScale);
        EXPECT_EQ(seat.Problems.back().Divisor, expected.Divisor);
    }
    EXPECT_EQ(random.script.size(), 3u);
    // Three board calls per question, as in the first test.
    EXPECT_EQ(board.calls.size(), 6u);

#ifdef NDEBUG
    // Release builds refuse a third problem without any board call; debug builds abort.
    EXPECT_FALSE(Next());   // no third problem
    EXPECT_EQ(seat.QuestionNumber(), 2);
    EXPECT_EQ(board.calls.size(), 6u);
#else
    EXPECT_DEATH(Next(), "no problem left");
#endif
}

// An ordinary set keeps the problem of every question it asks.
TEST_F(NextProblemFixture, KeepsTheProblemOfEachQuestion)
{
    SeatState& seat = state.Seat(2);
    Next();
    ASSERT_EQ(seat.Problems.size(), 4u);
    EXPECT_EQ(seat.Problems[3].ExpressionText, "3.6 ÷ 3 =");
    EXPECT_EQ(seat.Problems[3].QuotientTimesScale, 12);
}

TEST_F(NextProblemFixture, LastQuestionOfTheTableIsStillAsked)
{
    SeatState& seat = state.Seat(2);
    // 98 moves to 99, which is still a question in the table and gets its full three board calls.
    seat.Question = 98;
    Next();
    EXPECT_EQ(seat.Question, 99);
    EXPECT_EQ(seat.Record(99).RightQuotient, 1.2f);
    EXPECT_EQ(board.calls.size(), 3u);
}

TEST_F(NextProblemFixture, NoQuestionIsMadeOutsideTheTable)
{
    // For counters whose next question would be 100 or more, or that are negative, release builds
    // change nothing, draw nothing and make no board call, and debug builds abort.
    for (int counter : {99, 150, -1, -7}) {
        SeatState& seat = state.Seat(2);
        seat.Question = counter;
        const SeatState before = seat;
#ifdef NDEBUG
        EXPECT_FALSE(Next());
        EXPECT_TRUE(board.calls.empty()) << counter;
        EXPECT_EQ(seat.MissCounted, 1);
        EXPECT_EQ(seat.ElapsedSeconds, before.ElapsedSeconds);
        EXPECT_EQ(seat.ProblemText, "old");
        // Both values the fixture scripted stay unread.
        EXPECT_EQ(random.script.size(), 2u);   // nothing drawn
        EXPECT_EQ(seat.Question, counter);
        EXPECT_EQ(seat.Questions, before.Questions) << counter;
#else
        EXPECT_DEATH(Next(), "no question left") << counter;
#endif
    }
}

}  // namespace
}  // namespace mirute
