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
    void Record(const std::string& what, int seat)
    {
        const SeatState& s = state_.Seat(seat);
        const int q = static_cast<int>(s.Slots[1]);
        calls.push_back(what + " | seat " + std::to_string(seat) + " miss " + std::to_string(s.MissCounted) +
                        " start " + std::to_string(s.QuestionStartElapsed) + " slot1 " + std::to_string(q) +
                        " quotient " + std::to_string(s.Slots[SlotIndex::Quotient(q)]) + " text [" +
                        s.ProblemText + "]");
    }
    const ProgramState& state_;
};

struct NextProblemFixture : ::testing::Test {
    ProgramState state;
    test::FakeClock clock;
    FakeRandom random;
    RecordingBoard board{state};

    void SetUp() override
    {
        state.CurrentSeat = 2;
        SeatState& seat = state.Seat(2);
        seat.Level = 1;
        seat.LevelStartTime = 36000;
        seat.MissCounted = 1;
        seat.ActiveAnswerBox = 1;
        seat.ProblemText = "old";
        seat.Slots[1] = 3;   // questions 1 to 3 done
        clock.seconds = 36012.4;
        for (double x : test::Script(test::RulesOf(1), 12, 3)) random.script.push_back(x);   // 3.6 ÷ 3
    }
};

TEST_F(NextProblemFixture, RunsItsStepsInOrderOnTheCurrentSeat)
{
    EXPECT_TRUE(NextProblem(state, clock, random, board));

    const std::vector<std::string> expected = {
        "clear | seat 2 miss 0 start 12 slot1 3 quotient 0.000000 text [old]",
        "header レベル 1 ( 4)  せいせき： | seat 2 miss 0 start 12 slot1 4 quotient 0.000000 text [old]",
        "problem 次の計算をしましょう。 24 3.6 ÷ 3 = | seat 2 miss 0 start 12 slot1 4 quotient 1.200000 text [old]",
    };
    EXPECT_EQ(board.calls, expected);

    const SeatState& seat = state.Seat(2);
    EXPECT_EQ(seat.Slots[1], 4.0f);
    EXPECT_EQ(seat.Slots[SlotIndex::Quotient(4)], 12.0f / 10.0f);
    EXPECT_EQ(seat.Slots[SlotIndex::Remainder(4)], 0.0f);
    EXPECT_EQ(seat.ElapsedSeconds, 12);
    EXPECT_EQ(seat.ProblemText, "3.6 ÷ 3 = ");
    EXPECT_EQ(state.WorkText, "次の計算をしましょう。");
    EXPECT_EQ(seat.ActiveAnswerBox, 1);   // left to the answer entry
    // The other seats are untouched.
    EXPECT_EQ(state.Seat(1).Slots, SlotTable{});
    EXPECT_EQ(state.Seat(3).Slots, SlotTable{});
}

TEST_F(NextProblemFixture, ProblemTextEndsInExactlyOneBlankAndRemainderIsStored)
{
    SeatState& seat = state.Seat(2);
    seat.Level = 8;
    random.script.clear();
    for (double x : test::Script(test::RulesOf(8), 213, 14, 1, 5)) random.script.push_back(x);   // 298.7 ÷ 14
    NextProblem(state, clock, random, board);
    EXPECT_EQ(seat.ProblemText, "298.7 ÷ 14 = ");
    EXPECT_EQ(seat.Slots[SlotIndex::Quotient(4)], std::strtof("21.3", nullptr));
    EXPECT_EQ(seat.Slots[SlotIndex::Remainder(4)], std::strtof("0.5", nullptr));
}

// A review set asks its problems in order, as they are, also two with the
// same quotient in a row, and draws no random number for them.
TEST_F(NextProblemFixture, AReviewSetAsksItsProblemsInOrder)
{
    SeatState& seat = state.Seat(2);
    FakeRandom other;
    for (double x : test::Script(test::RulesOf(1), 12, 4)) other.script.push_back(x);   // 4.8 ÷ 4
    const GeneratedProblem first = GenerateProblem(1, 1, SlotTable{}, random);
    const GeneratedProblem second = GenerateProblem(1, 1, SlotTable{}, other);
    ASSERT_EQ(first.Quotient, second.Quotient);
    seat.Slots = SlotTable{};
    seat.ReviewProblems = {first, second};
    random.script = {0.99, 0.99, 0.99};

    for (const GeneratedProblem& expected : {first, second}) {
        ASSERT_TRUE(NextProblem(state, clock, random, board));
        const int q = seat.QuestionNumber();
        EXPECT_EQ(seat.ProblemText, expected.ExpressionText + " ");
        EXPECT_EQ(seat.Slots[SlotIndex::Quotient(q)], expected.Quotient);
        EXPECT_EQ(seat.Slots[SlotIndex::Remainder(q)], expected.Remainder);
        ASSERT_EQ(seat.Problems.size(), static_cast<size_t>(q));
        EXPECT_EQ(seat.Problems.back().DividendTimesScale, expected.DividendTimesScale);
        EXPECT_EQ(seat.Problems.back().Divisor, expected.Divisor);
    }
    EXPECT_EQ(random.script.size(), 3u);
    EXPECT_EQ(board.calls.size(), 6u);

#ifdef NDEBUG
    EXPECT_FALSE(NextProblem(state, clock, random, board));   // no third problem
    EXPECT_EQ(seat.QuestionNumber(), 2);
    EXPECT_EQ(board.calls.size(), 6u);
#else
    EXPECT_DEATH(NextProblem(state, clock, random, board), "no problem left");
#endif
}

// An ordinary set keeps the problem of every question it asks.
TEST_F(NextProblemFixture, KeepsTheProblemOfEachQuestion)
{
    SeatState& seat = state.Seat(2);
    NextProblem(state, clock, random, board);
    ASSERT_EQ(seat.Problems.size(), 4u);
    EXPECT_EQ(seat.Problems[3].ExpressionText, "3.6 ÷ 3 =");
    EXPECT_EQ(seat.Problems[3].QuotientTimesScale, 12);
}

TEST_F(NextProblemFixture, LastBlockOfTheTableIsStillUsed)
{
    SeatState& seat = state.Seat(2);
    seat.Slots[1] = 98;
    NextProblem(state, clock, random, board);
    EXPECT_EQ(seat.Slots[1], 99.0f);
    EXPECT_EQ(seat.Slots[SlotIndex::Quotient(99)], 1.2f);
    EXPECT_EQ(board.calls.size(), 3u);
}

TEST_F(NextProblemFixture, NoQuestionIsMadeOutsideTheTable)
{
    for (float counter : {99.0f, 150.0f, -1.0f, -7.0f, NAN}) {
        SeatState& seat = state.Seat(2);
        seat.Slots[1] = counter;
        const SeatState before = seat;
#ifdef NDEBUG
        EXPECT_FALSE(NextProblem(state, clock, random, board));
        EXPECT_TRUE(board.calls.empty()) << counter;
        EXPECT_EQ(seat.MissCounted, 1);
        EXPECT_EQ(seat.ElapsedSeconds, before.ElapsedSeconds);
        EXPECT_EQ(seat.ProblemText, "old");
        EXPECT_EQ(random.script.size(), 2u);   // nothing drawn
        for (size_t i = 0; i < seat.Slots.size(); ++i) {
            if (!std::isnan(before.Slots[i])) {
                ASSERT_EQ(seat.Slots[i], before.Slots[i]) << counter << " at " << i;
            }
        }
#else
        EXPECT_DEATH(NextProblem(state, clock, random, board), "no question block") << counter;
#endif
    }
}

}  // namespace
}  // namespace mirute
