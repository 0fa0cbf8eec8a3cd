/*
 * Tests what pressing a seat's check button does with the typed answer. It covers which typed
 * texts are judged right, the record line written for each check, and the marks, tries and miss
 * counts kept per question. It also covers how a set ends after three misses, the beep and pause
 * around the shown mark, and checks that stop early: an empty quotient box or a record folder that
 * cannot be written. Each test signs a seat in, starts a level, answers through the fixture
 * helpers, then reads the seat state, the fake screen, board, beeper, pause and the seat's record
 * file.
 */
#include "answering/FinishSet.h"
#include "tests/support/CheckFixture.h"

namespace mirute::test {
namespace {

// First problems the scripted random numbers give (see the level rules).
struct Problem {
    LevelButtonIndex level;
    // Copied into the fake random source before the level starts, because starting the level draws
    // the first problem from it.
    std::vector<double> script;
    // Compared with the seat's ProblemText right after the start, so a change in how a level draws
    // problems fails there and not as a wrong verdict.
    const char* text;   // ProblemText, with its final blank
};

const Problem ThreePointSixByThree{Level1, {FakeRandom::For(1, 8), FakeRandom::For(1, 8)}, "3.6 ÷ 3 = "};
const Problem OnePointFiveByThree{Level3, {FakeRandom::For(4, 9), FakeRandom::For(2, 8)}, "1.5 ÷ 3 = "};
const Problem ThirtyTwoPointFiveByThirteen{Level4, {FakeRandom::For(14, 88), FakeRandom::For(1, 28)}, "32.5 ÷ 13 = "};
const Problem ThreePointEightByThree{
    Level5, {FakeRandom::For(1, 88), FakeRandom::For(1, 40), FakeRandom::For(2, 3)}, "3.8 ÷ 3 = "};   // 1.2 r 0.2
const Problem NinePointOneByThree{
    Level5, {FakeRandom::For(19, 88), FakeRandom::For(1, 40), FakeRandom::For(1, 3)}, "9.1 ÷ 3 = "};  // 3 r 0.1
const Problem ThirtySixByThree{
    Level9, {FakeRandom::For(1, 88), FakeRandom::For(1, 7), FakeRandom::For(8, 9)}, "36 ÷ 3 = "};
const Problem NinetyByThree{
    Level9, {FakeRandom::For(19, 88), FakeRandom::For(1, 7), FakeRandom::For(8, 9)}, "90 ÷ 3 = "};
const Problem SixtyTwoByFive{
    Level9, {FakeRandom::For(1, 88), FakeRandom::For(3, 7), FakeRandom::For(0, 9), FakeRandom::For(2, 5)},
    "62 ÷ 5 = "};   // 12 r 2

// One typed answer for a scripted problem and the verdict the check must reach; name also becomes
// the test's name.
struct Typed {
    const char* name;
    const Problem* problem;
    const char* quotient;
    const char* remainder;
    // Also decides whether the remainder goes into the record line: only a right answer writes it.
    bool right;
};

// Lets googletest print a case by its name instead of its raw bytes.
void PrintTo(const Typed& t, std::ostream* os) { *os << t.name; }

class ReadingAndFormTest : public CheckTest, public ::testing::WithParamInterface<Typed> {};

TEST_P(ReadingAndFormTest, JudgesAndRecordsTheTypedAnswer)
{
    const Typed& t = GetParam();
    const int seat = 2;
    SignIn(seat, "あいう", 5);
    // Must come before StartLevel, since the level start consumes the script.
    random.script.assign(t.problem->script.begin(), t.problem->script.end());
    StartLevel(seat, t.problem->level);
    ASSERT_EQ(Seat(seat).ProblemText, t.problem->text) << "the script no longer draws the intended problem";

    // No earlier question was timed, so both time fields of the record line read 14.
    clock.Advance(14);
    Answer(seat, t.quotient, t.remainder);

    // For ThreeWithRemainder this builds "'9.1 ÷ 3 = ','3･･･0.1',○,14,14'". For the wrong
    // RemainderWhereNone it builds "'36 ÷ 3 = ','12',×,14,14'" with no remainder part.
    std::string expected = std::string("'") + t.problem->text + "','" + t.quotient;
    if (t.right && *t.remainder != '\0') expected += std::string("･･･") + t.remainder;
    expected += t.right ? "',○,14,14'" : "',×,14,14'";
    const auto lines = FileLines(seat);
    // Sign-in and level start write one line each, so the check adds the third.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], expected);

    // A wrong check counts as a try too, and either verdict beeps once.
    EXPECT_EQ(TriesOf(seat, 1), 1);
    EXPECT_EQ(beeper.beeps, 1);
    EXPECT_EQ(Seat(seat).PrevQuotientText, t.quotient);
    EXPECT_EQ(Seat(seat).PrevRemainderText, t.remainder);
    if (t.right) {
        EXPECT_EQ(MarkOf(seat, 1), QuestionResult::FirstTry);
        EXPECT_EQ(Question(seat), 2);
    } else {
        // A wrong first try leaves the question open and on question 1. Both boxes are emptied and
        // the focus returns to the quotient box, in the seat state and on screen alike.
        EXPECT_EQ(MarkOf(seat, 1), QuestionResult::Open);
        EXPECT_EQ(Question(seat), 1);
        EXPECT_EQ(Quotient(seat), "");
        EXPECT_EQ(Remainder(seat), "");
        EXPECT_EQ(Seat(seat).ActiveBox, AnswerBoxId::Quotient);
        EXPECT_EQ(screen.At(seat).active, AnswerBoxId::Quotient);
    }
}

// The cases fix which text forms count as the stored value. ".5", "2.50" and "3.0" are wrong
// quotients, while "30.", "12." and "1.2" are right. As a remainder, "0.20", ".2" and "0" where
// none is due are right, but a missing or different one is wrong.
INSTANTIATE_TEST_SUITE_P(
    Answers, ReadingAndFormTest,
    ::testing::Values(
        Typed{"LeadingPoint", &OnePointFiveByThree, ".5", "", false},
        Typed{"ZeroPointFive", &OnePointFiveByThree, "0.5", "", true},
        Typed{"TrailingZeroAfterPoint", &ThirtyTwoPointFiveByThirteen, "2.50", "", false},
        Typed{"TwoPointFive", &ThirtyTwoPointFiveByThirteen, "2.5", "", true},
        Typed{"ThreePointZero", &NinePointOneByThree, "3.0", "0.1", false},
        Typed{"ThreeWithRemainder", &NinePointOneByThree, "3", "0.1", true},
        Typed{"ThirtyByValue", &NinetyByThree, "30", "", true},
        Typed{"ThirtyAndPoint", &NinetyByThree, "30.", "", true},
        Typed{"TwelveAndPoint", &ThirtySixByThree, "12.", "", true},
        Typed{"RemainderZeroWhereNone", &ThirtySixByThree, "12", "0", true},
        Typed{"RemainderWhereNone", &ThirtySixByThree, "12", "1", false},
        Typed{"TwoPoints", &ThreePointSixByThree, "1.2.3", "", true},
        Typed{"OnePointTwoIsTwelveTenths", &ThreePointSixByThree, "1.2", "", true},
        Typed{"RemainderWithTrailingZero", &ThreePointEightByThree, "1.2", "0.20", true},
        Typed{"RemainderLeadingPoint", &ThreePointEightByThree, "1.2", ".2", true},
        Typed{"RemainderMissing", &ThreePointEightByThree, "1.2", "", false},
        Typed{"WrongRemainderLineHasQuotientOnly", &SixtyTwoByFive, "12", "3", false},
        Typed{"RightWithRemainder", &SixtyTwoByFive, "12", "2", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CheckTest, MarksFirstTrySecondOrThirdTryAndThreeMisses)
{
    SignIn(1, "あいう", 8);
    StartLevel(1, Level9);

    AnswerRight(1);                       // question 1: ○
    AnswerWrong(1);                       // question 2: ×, then ○ → △
    EXPECT_EQ(Question(1), 2);
    AnswerRight(1);
    AnswerWrong(1);                       // question 3: ×, ×, then ○ → △
    AnswerWrong(1);
    EXPECT_EQ(Question(1), 3);
    EXPECT_EQ(Seat(1).MissCount, 2);      // the question counts once
    AnswerRight(1);
    AnswerWrong(1);                       // question 4: three misses → ×, question 5
    AnswerWrong(1);
    AnswerWrong(1);

    EXPECT_EQ(MarkOf(1, 1), QuestionResult::FirstTry);
    EXPECT_EQ(MarkOf(1, 2), QuestionResult::LaterTry);
    EXPECT_EQ(MarkOf(1, 3), QuestionResult::LaterTry);
    EXPECT_EQ(MarkOf(1, 4), QuestionResult::Missed);
    EXPECT_EQ(TriesOf(1, 3), 3);
    EXPECT_EQ(TriesOf(1, 4), 3);
    EXPECT_EQ(Question(1), 5);
    EXPECT_EQ(MarkOf(1, 5), QuestionResult::Open);
    EXPECT_EQ(TriesOf(1, 5), 0);
    EXPECT_EQ(Seat(1).MissCount, 3);
    EXPECT_EQ(Seat(1).MissCounted, 0);    // cleared for question 5
    EXPECT_EQ(beeper.beeps, 9);           // one per mark
    EXPECT_EQ(pause.pauses, 9);
    // Header and start line, then one line per check. The checks are 1 + 2 + 3 + 3 = 9.
    EXPECT_EQ(FileLines(1).size(), 2u + 9u);
}

// A five-question set whose fifth question ends in three misses. A sixth question is drawn, and
// the set ends only when that one is answered right.
TEST_F(CheckTest, ThreeMissesOnTheLastQuestionAddOneQuestion)
{
    SignIn(3, "あいう", 5);
    StartLevel(3, Level9);
    for (int q = 1; q <= 4; ++q) AnswerRight(3);
    for (int i = 0; i < 3; ++i) AnswerWrong(3);

    EXPECT_EQ(Question(3), 6);
    EXPECT_FALSE(screen.IsVisible(3, SeatControl::ResultPicture));
    EXPECT_FALSE(screen.IsVisible(3, SeatControl::LevelMenu));

    AnswerRight(3);
    EXPECT_TRUE(screen.IsVisible(3, SeatControl::ResultPicture));
    EXPECT_FALSE(screen.IsVisible(3, SeatControl::AllRightPicture));
    EXPECT_TRUE(screen.IsVisible(3, SeatControl::LevelMenu));
    EXPECT_EQ(screen.At(3).score, "出題数(6) ○○○○○×");
    const auto lines = FileLines(3);
    // Header and start, four right answers, three misses, the right sixth answer, then the menu
    // line the end of the set writes.
    ASSERT_EQ(lines.size(), 2u + 4u + 3u + 1u + 1u);
    EXPECT_EQ(lines.back(), "レベル01,'メニューへもどる','10:00:00'");
}

// A set that has reached the last question ends after three misses
// instead of drawing question 100.
TEST_F(CheckTest, ThreeMissesOnQuestion99EndTheSet)
{
    SignIn(1, "あいう", 10);
    StartLevel(1, Level9);
    // Jumps straight to question 99. The right quotient is set to 12 so that AnswerWrong's "1" is
    // a miss.
    Seat(1).Question = 99;
    Seat(1).Record(99).RightQuotient = 12;
    for (int i = 0; i < 3; ++i) AnswerWrong(1);

    EXPECT_EQ(Question(1), 99);
    EXPECT_EQ(MarkOf(1, 99), QuestionResult::Missed);
    EXPECT_TRUE(screen.IsVisible(1, SeatControl::ResultPicture));
    EXPECT_TRUE(screen.IsVisible(1, SeatControl::LevelMenu));
    EXPECT_EQ(screen.At(1).score, ScoreText(99, 1));
    EXPECT_EQ(FileLines(1).back(), "レベル01,'メニューへもどる','10:00:00'");
}

struct MarkCase {
    int seat;
    bool right;
    const char* mark;
};

void PrintTo(const MarkCase& c, std::ostream* os) { *os << "seat " << c.seat << (c.right ? " right" : " wrong"); }

class MarkTest : public CheckTest, public ::testing::WithParamInterface<MarkCase> {};

// The mark shows in its own row with one beep before the pause, and is
// erased again right after it.
TEST_P(MarkTest, ShownWithABeepDuringThePauseAndErasedAfter)
{
    const MarkCase& c = GetParam();
    SignIn(c.seat, "あいう", 5);
    StartLevel(c.seat, Level9);

    // Filled in by the hook while the pause runs. beepsDuring starts at -1, so a pause that never
    // calls the hook fails the test.
    std::string markDuring;
    int beepsDuring = -1;
    size_t callsBefore = 0;
    pause.during = [&] {
        markDuring = board.rows[c.seat].mark;
        beepsDuring = beeper.beeps;
        // Marks where the board calls made after the pause begin.
        callsBefore = board.calls.size();
    };
    if (c.right) AnswerRight(c.seat);
    else AnswerWrong(c.seat);

    EXPECT_EQ(markDuring, c.mark);
    EXPECT_EQ(beepsDuring, 1);
    EXPECT_EQ(pause.pauses, 1);
    ASSERT_GT(board.calls.size(), callsBefore);
    // The pause must be followed at once by erasing that seat's mark.
    EXPECT_EQ(board.calls[callsBefore], std::to_string(c.seat) + " erase") << "the first thing after the pause";
    EXPECT_EQ(board.rows[c.seat].mark, "");
    // Only the checked seat's row shows a mark, and only once.
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(board.rows[s].marksShown, s == c.seat ? 1 : 0) << "seat " << s;
}

INSTANTIATE_TEST_SUITE_P(Marks, MarkTest,
                         ::testing::Values(MarkCase{1, false, "×"}, MarkCase{3, false, "×"}, MarkCase{2, true, "○"}),
                         [](const auto& info) {
                             return "Seat" + std::to_string(info.param.seat) + (info.param.right ? "Right" : "Wrong");
                         });

TEST_F(CheckTest, EmptyQuotientBoxOnlyShowsTheMessage)
{
    SignIn(1, "あいう", 5);
    StartLevel(1, Level9);
    // The quotient box stays empty while a remainder is typed, so the check stops at the message.
    SelectRemainderBox(drill, 1);
    Type(1, "3");
    const auto before = FileLines(1);
    // Time passes before the press, yet no record line appears and no try is counted.
    clock.Advance(5);
    Check(1);

    EXPECT_EQ(messages.shown, std::vector<std::string>{"こたえをタイプしてください。"});
    EXPECT_EQ(FileLines(1), before);
    EXPECT_EQ(TriesOf(1, 1), 0);
    EXPECT_EQ(Question(1), 1);
    EXPECT_EQ(Remainder(1), "3");
    EXPECT_EQ(Seat(1).ActiveBox, AnswerBoxId::Remainder);   // the remainder box stays selected
    EXPECT_EQ(screen.At(1).active, AnswerBoxId::Remainder);
    EXPECT_EQ(Seat(1).PrevRemainderText, "");
    EXPECT_EQ(beeper.beeps, 0);
}

TEST_F(CheckTest, UnwritableRecordFolderSaysSoAndLeavesNoTrace)
{
    SignIn(1, "あいう", 5);
    random.script.assign(ThirtySixByThree.script.begin(), ThirtySixByThree.script.end());
    StartLevel(1, Level9);
    // Removed after the level start, so only the check's own write finds no folder.
    std::filesystem::remove_all(dir.path() / "records");
    Type(1, "12");
    Check(1);

    EXPECT_EQ(messages.shown, std::vector<std::string>{"データ記録用フロッピーディスクをセットしてください。"});
    EXPECT_EQ(beeper.beeps, 0);
    EXPECT_EQ(pause.pauses, 0);
    EXPECT_EQ(TriesOf(1, 1), 0);
    EXPECT_EQ(Question(1), 1);
    // The typed quotient stays in its box and is not kept as the previous answer, so a second
    // press judges it afresh.
    EXPECT_EQ(Quotient(1), "12");
    EXPECT_EQ(Seat(1).PrevQuotientText, "");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "records"));   // the check creates no folder

    // With the folder back, the next press is a fresh check: still the first try.
    std::filesystem::create_directories(dir.path() / "records");
    Check(1);
    // The file went with the folder, so it holds just this line. No time was advanced, which gives
    // 0,0.
    EXPECT_EQ(FileLines(1), std::vector<std::string>{"'36 ÷ 3 = ','12',○,0,0'"});
    EXPECT_EQ(MarkOf(1, 1), QuestionResult::FirstTry);
    EXPECT_EQ(Question(1), 2);
}

}  // namespace
}  // namespace mirute::test
