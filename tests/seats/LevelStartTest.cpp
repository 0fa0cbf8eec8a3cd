/*
 * Exercises starting a level from a seat on the DrillTest fixture. A start writes the start line
 * to the seat's primary record file and to the second-folder copy. It then stores the level and
 * start time, clears the question table, puts question one on the board and shows the answer
 * controls. Other tests check each menu button's stored level and written literal, what happens
 * when a record folder vanishes after sign-in, and that a start in one seat leaves the others
 * unchanged.
 */
#include "tests/support/DrillFixture.h"

namespace mirute::test {
namespace {

using LevelStartTest = DrillTest;

TEST_F(LevelStartTest, WritesTheStartLineAndPutsQuestionOneOnTheBoard)
{
    const std::string second = UseSecondFolder();
    SignIn(1, "あいう");
    // 37267.5 seconds: the line keeps 10:21:07, while the stored start time is rounded.
    clock.seconds = 10 * 3600 + 21 * 60 + 7.5;   // 10:21:07.5
    // The second argument is the button's index in the level menu; index 4 is level 5.
    StartLevel(1, 4);                           // level 5

    const std::string line = "レベル05,'スタート','10:21:07'";
    EXPECT_EQ(Lines(Seat(1).RecordPath).back(), line);
    EXPECT_EQ(Lines(second + "あいう.dat").back(), line);
    EXPECT_TRUE(messages.shown.empty());

    EXPECT_EQ(Seat(1).Level, 5);
    EXPECT_EQ(Seat(1).LevelStartTime, 37268) << "37267.5 rounds to the even neighbour";
    EXPECT_EQ(Seat(1).Question, 1);
    // A nonzero right quotient shows that question one was set up before display.
    EXPECT_NE(Seat(1).Record(1).RightQuotient, 0.0f);
    const std::string& text = Seat(1).ProblemText;
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.back(), ' ');
    EXPECT_NE(text[text.size() - 2], ' ') << "exactly one blank ends the problem text";
    // The board row holds the expression without the closing blank that ProblemText carries.
    EXPECT_EQ(board.rows[1].expression + " ", text);

    for (SeatControl c : {SeatControl::QuotientBox, SeatControl::RemainderBox, SeatControl::CheckButton,
                          SeatControl::Keypad})
        EXPECT_TRUE(screen.IsVisible(1, c)) << static_cast<int>(c);
    EXPECT_FALSE(screen.IsVisible(1, SeatControl::LevelMenu));
    EXPECT_EQ(screen.Seen(1), "board");
    EXPECT_EQ(screen.At(1).boxes, (std::array<std::string, 2>{"", ""}));
    EXPECT_EQ(screen.At(1).active, AnswerBoxId::Quotient);
}

TEST_F(LevelStartTest, EachButtonStoresItsLevelAndWritesItsLiteral)
{
    struct Case {
        const char* name;
        int level;
        const char* line;
    };
    // In the order of the level menu; the last button stores level 10 but
    // its line reads 07.
    const Case cases[] = {
        {"Command1", 1, "レベル01"},  {"Command3", 2, "レベル02"},  {"Command4", 3, "レベル03"},
        {"Command9", 4, "レベル04"},  {"Command12", 5, "レベル05"}, {"Command13", 6, "レベル06"},
        {"Command16", 8, "レベル08"}, {"Command17", 9, "レベル09"}, {"Command14", 10, "レベル07"},
    };
    // Keeps the table in step with LevelButtons, so every button is tried and b is a valid index.
    ASSERT_EQ(std::size(cases), LevelButtons.size());
    SignIn(2, "あいう");
    for (int b = 0; b < static_cast<int>(std::size(cases)); ++b) {
        const Case& c = cases[b];
        SCOPED_TRACE(c.name);
        StartLevel(2, b);
        EXPECT_EQ(Seat(2).Level, c.level);
        // The clock is not moved, so every line carries 10:00:00.
        EXPECT_EQ(Lines(Seat(2).RecordPath).back(), std::string(c.line) + ",'スタート','10:00:00'");
        // Back to the menu before the next button, as a pupil would do.
        RowMenu(drill, 2);
    }
}

TEST_F(LevelStartTest, ClearsTheWholeTableAndTheMissCount)
{
    SignIn(1, "あいう");
    StartLevel(1, 0);
    Seat(1).Question = 4;
    // Entries far past the questions reached show that the whole table is cleared, not only the
    // played part.
    Seat(1).Record(49).Tries = 3;
    Seat(1).Record(99).Mark = QuestionResult::LaterTry;
    Seat(1).MissCount = 2;
    RowMenu(drill, 1);

    StartLevel(1, 1);
    EXPECT_EQ(Seat(1).Question, 1);
    EXPECT_EQ(Seat(1).Record(49).Tries, 0);
    EXPECT_EQ(Seat(1).Record(99).Mark, QuestionResult::Open);
    EXPECT_EQ(Seat(1).MissCount, 0);
}

TEST_F(LevelStartTest, TheFirstQuestionTypesIntoTheQuotientBoxItShowsActive)
{
    SignIn(1, "あいう");
    StartLevel(1, 0);
    // Leaves the remainder box active, to show that a new start moves typing back to the quotient
    // box.
    SelectRemainderBox(drill, 1);   // left with the remainder box active
    RowMenu(drill, 1);

    StartLevel(1, 1);
    Type(1, "7");
    EXPECT_EQ(screen.At(1).boxes, (std::array<std::string, 2>{"7", ""}));
    EXPECT_EQ(screen.At(1).active, AnswerBoxId::Quotient);
}

// A record folder that went away after sign-in: the message once per
// press, a line already in the primary file stays, and the menu stays.
struct LostFolder {
    const char* name;
    bool primaryLost;
};

void PrintTo(const LostFolder& lost, std::ostream* out) { *out << lost.name; }

// Parameterised by which folder is removed after sign-in.
class LevelStartFailureTest : public DrillTest, public ::testing::WithParamInterface<LostFolder> {};

TEST_P(LevelStartFailureTest, GivesTheMessageAndKeepsTheMenu)
{
    const std::string second = UseSecondFolder();
    SignIn(1, "あいう");
    // A sentinel value: it must still be 7 afterwards, proving the table was not cleared.
    Seat(1).Record(49).Tries = 7;
    std::filesystem::remove_all(dir.path() / (GetParam().primaryLost ? "records" : "second"));
    clock.Set(10, 21, 7);

    StartLevel(1, 4);
    // Two presses must give two messages, one for each press.
    StartLevel(1, 4);

    EXPECT_EQ(messages.shown, (std::vector<std::string>{DiskMessage, DiskMessage}));
    if (!GetParam().primaryLost) {
        EXPECT_EQ(Lines(Seat(1).RecordPath),
                  (std::vector<std::string>{"ミルテ 'あいう'", "レベル05,'スタート','10:21:07'",
                                            "レベル05,'スタート','10:21:07'"}));
    } else {
        // The copy keeps only the sign-in line. The start line reaches neither file, and the
        // records folder is not recreated.
        EXPECT_EQ(Lines(second + "あいう.dat"), std::vector<std::string>{"ミルテ 'あいう'"});
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "records"));
    }
    // Level and start time are stored even though the start fails, so 10:21:07 gives 37267. The
    // question, the table, the problem text and the board stay as they were.
    EXPECT_EQ(Seat(1).Level, 5);
    EXPECT_EQ(Seat(1).LevelStartTime, 37267);
    EXPECT_EQ(Seat(1).Question, 0);
    EXPECT_EQ(Seat(1).Record(49).Tries, 7);
    EXPECT_EQ(Seat(1).ProblemText, "");
    EXPECT_TRUE(board.calls.empty());
    EXPECT_TRUE(screen.IsVisible(1, SeatControl::LevelMenu));
    EXPECT_FALSE(screen.IsVisible(1, SeatControl::QuotientBox));
    EXPECT_FALSE(screen.IsVisible(1, SeatControl::Keypad));
    EXPECT_EQ(screen.Seen(1), "level menu");
}

INSTANTIATE_TEST_SUITE_P(Folders, LevelStartFailureTest,
                         ::testing::Values(LostFolder{"primary", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without the second folder the message tells the teacher, and the set
// starts all the same; the copy catches up later.
// The start line stays in the primary file and the seat on its menu; the
// next start, once the folder is back, brings the copy up to date.
TEST_F(LevelStartTest, MissingSecondFolderSaysSoAndStaysOnTheMenu)
{
    const std::string second = UseSecondFolder();
    SignIn(1, "あいう");
    std::filesystem::remove_all(dir.path() / "second");
    clock.Set(10, 21, 7);
    StartLevel(1, 4);

    // One message. The start line is already in the primary file, yet the seat stays on its menu
    // and the board is untouched.
    EXPECT_EQ(messages.shown, std::vector<std::string>{DiskMessage});
    EXPECT_EQ(Lines(Seat(1).RecordPath),
              (std::vector<std::string>{"ミルテ 'あいう'", "レベル05,'スタート','10:21:07'"}));
    EXPECT_EQ(screen.Seen(1), "level menu");
    EXPECT_TRUE(board.calls.empty());

    std::filesystem::create_directories(dir.path() / "second");
    clock.Set(10, 22, 0);
    StartLevel(1, 4);
    EXPECT_EQ(screen.Seen(1), "board");
    EXPECT_EQ(Seat(1).QuestionNumber(), 1);
    EXPECT_EQ(Seat(1).LevelStartTime, 10 * 3600 + 22 * 60);   // the clock of the start that went on
    const std::vector<std::string> lines{"ミルテ 'あいう'", "レベル05,'スタート','10:21:07'", "レベル05,'スタート','10:22:00'"};
    // The primary keeps both start lines, and the copy, once its folder exists again, receives
    // everything it missed.
    EXPECT_EQ(Lines(Seat(1).RecordPath), lines);
    EXPECT_EQ(Lines(second + "あいう.dat"), lines);   // the copy whole again
}

TEST_F(LevelStartTest, StartInSeatTwoLeavesTheOtherSeatsAlone)
{
    SignIn(1, "a");
    SignIn(2, "b");
    SignIn(3, "c");
    StartLevel(1, 0);
    Type(1, "12");
    clock.Advance(30);
    StartLevel(3, 8);
    SelectRemainderBox(drill, 3);
    Type(3, "4");

    // Snapshots of seats 1 and 3 are taken mid-question, in either box, before seat 2 starts.
    const auto seat1 = Fields(Seat(1)), seat3 = Fields(Seat(3));
    const auto lines1 = Lines(Seat(1).RecordPath), lines3 = Lines(Seat(3).RecordPath);
    const FakeScreen::Seat screen1 = screen.At(1), screen3 = screen.At(3);
    const FakeBoard::Row board1 = board.rows[1], board3 = board.rows[3];

    clock.Advance(45);
    // The clock moves between the snapshots and the start, so any rewrite of another seat's record
    // or fields would show a difference.
    StartLevel(2, 2);

    EXPECT_EQ(screen.Seen(2), "board");
    EXPECT_EQ(Fields(Seat(1)), seat1);
    EXPECT_EQ(Fields(Seat(3)), seat3);
    EXPECT_EQ(Lines(Seat(1).RecordPath), lines1);
    EXPECT_EQ(Lines(Seat(3).RecordPath), lines3);
    EXPECT_EQ(screen.At(1), screen1);
    EXPECT_EQ(screen.At(3), screen3);
    EXPECT_TRUE(board.rows[1] == board1);
    EXPECT_TRUE(board.rows[3] == board3);
}

}  // namespace
}  // namespace mirute::test
