/*
 * Runs three seats through whole sets in turn under a fake clock. It then checks that each seat's
 * record file and its second copy hold exactly the lines the test built itself, and finally checks
 * the result screens. Each Pupil carries its seat's plan and timing counters, and the expected
 * lines are built from them. The round-robin loop moves the clock forward before every answer, so
 * each elapsed-seconds figure is known in advance.
 */
#include <cstdio>

#include "tests/support/CheckFixture.h"

namespace mirute::test {
namespace {

// One pupil's set: what to do at each turn ('R' right, 'W' wrong) and the
// lines the files should hold, worked out from the fake clock.
struct Pupil {
    int seat;
    const char* name;
    int questions;
    LevelButtonIndex level;
    const char* startLiteral;
    std::string plan;
    size_t next = 0;
    int levelStart = 0, questionStart = 0, wrongTries = 0;
    std::vector<std::string> expected;
};

// Formats seconds since midnight as HH:MM:SS; for example, 36001 gives 10, 600 % 60 = 0 and 1, so
// "10:00:01".
std::string TimeText(int seconds)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

TEST_F(CheckTest, WholeSetsInThreeSeatsInterleaved)
{
    UseSecondFolder();

    std::vector<Pupil> pupils = {
        {1, "あいう", 5, Level9, "レベル09,'スタート','", "RRRRR"},
        {2, "かきく", 5, Level10, "レベル07,'スタート','", "RRWRRR"},
        {3, "さしす", 8, Level1, "レベル01,'スタート','", "RWWWRRWRRRR"},
    };
    // Seconds since midnight, starting at the 10:00:00 the clock is set to next.
    int now = 10 * 3600;
    clock.Set(10, 0, 0);
    for (Pupil& p : pupils) {
        SignIn(p.seat, p.name, p.questions);
        p.expected.push_back(std::string("ミルテ '") + p.name + "'");
    }
    for (Pupil& p : pupils) {
        now += 1;
        // The whole count is passed as the seconds field, with zero hours and minutes.
        clock.Set(0, 0, now);
        StartLevel(p.seat, p.level);
        // Both timers start at the level's start, so each seat's first answer shows two equal
        // figures.
        p.levelStart = p.questionStart = now;
        p.expected.push_back(p.startLiteral + TimeText(now) + "'");
    }

    // Each pass gives every unfinished pupil one answer, so the three seats' lines interleave in
    // time; the loop stops after a pass in which no pupil had a turn.
    for (bool busy = true; busy;) {
        busy = false;
        for (Pupil& p : pupils) {
            if (p.next >= p.plan.size()) continue;
            busy = true;
            // Seat 1 waits 3 s, seat 2 waits 4 s and seat 3 waits 5 s. Seat 1's first answer lands
            // at 36003 + 3 = 36006, which is 5 s after its start at 36001, so its line ends
            // ",5,5'".
            now += 2 + p.seat;
            clock.Set(0, 0, now);
            const bool right = p.plan[p.next++] == 'R';
            const std::string problem = Seat(p.seat).ProblemText;
            ASSERT_EQ(problem.substr(problem.size() - 3), " = ");
            // A wrong try types the quotient "1" with no remainder.
            const std::string quotient = right ? RightQuotient(p.seat) : "1";
            const std::string remainder = right ? RightRemainder(p.seat) : "";
            std::string line = "'" + problem + "','" + quotient;
            if (!remainder.empty()) line += "･･･" + remainder;
            line += (right ? "',○," : "',×,") + std::to_string(now - p.levelStart) + "," +
                    std::to_string(now - p.questionStart) + "'";
            p.expected.push_back(line);
            Answer(p.seat, quotient, remainder);
            // The question timer restarts after a right answer or after the third wrong try in a
            // row, and the wrong count then starts again.
            p.wrongTries = right ? 0 : p.wrongTries + 1;
            if (right || p.wrongTries == 3) {
                p.questionStart = now;
                p.wrongTries = 0;
            }
            // The set ends on the last planned answer, and the closing line carries that answer's
            // time with レベル01 for every seat.
            if (p.next == p.plan.size()) p.expected.push_back("レベル01,'メニューへもどる','" + TimeText(now) + "'");
        }
    }

    for (const Pupil& p : pupils) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(FileLines(p.seat), p.expected);
        EXPECT_EQ(Lines(Seat(p.seat).SecondRecordPath), p.expected);
        EXPECT_TRUE(screen.IsVisible(p.seat, SeatControl::LevelMenu));
    }
    EXPECT_TRUE(screen.IsVisible(1, SeatControl::AllRightPicture));
    EXPECT_FALSE(screen.IsVisible(1, SeatControl::ResultPicture));
    EXPECT_EQ(screen.At(1).score, "") << "an all-right set shows no score";
    EXPECT_TRUE(screen.IsVisible(2, SeatControl::ResultPicture));
    EXPECT_FALSE(screen.IsVisible(2, SeatControl::AllRightPicture));
    EXPECT_EQ(screen.At(2).score, "出題数(5) ○○○○×");
    EXPECT_TRUE(screen.IsVisible(3, SeatControl::ResultPicture));
    EXPECT_EQ(screen.At(3).score, "出題数(8) ○○○○○○××");
    // Seat 3's plan RWWW… gives question 2 three wrong tries, and its later WR makes question 5
    // right on the second try.
    EXPECT_EQ(MarkOf(3, 2), QuestionResult::Missed);
    EXPECT_EQ(MarkOf(3, 5), QuestionResult::LaterTry);
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace mirute::test
