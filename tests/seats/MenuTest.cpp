/*
 * Tests for a seat's menu buttons and stacked panels. A table of phases drives seat 1 through a
 * list of steps. It then checks which panels are visible and which one `Seen` reports on top. The
 * other tests cover the result and all-right picture buttons, the row menu's record line for the
 * pressed seat only, the level written in that line, and a missing record folder. Every test works
 * through the `DrillTest` fixture's screen, message boxes, clock and record files.
 */
#include "tests/support/DrillFixture.h"

namespace mirute::test {
namespace {

// Adds a helper that plays a whole set, so each test can reach the result or the all-right picture
// in one call.
class MenuTest : public DrillTest {
protected:
    // A whole set at level 1, with one wrong try on the first question
    // when withMiss is set.
    void PlaySet(int seat, bool withMiss)
    {
        // Index 0 is level 1, just as index 6 starts level 8 in a later test.
        StartLevel(seat, 0);
        // This single wrong try leaves `MissCount` at 1, as a later test asserts. That miss is
        // what ends the set on the result picture rather than the all-right picture.
        if (withMiss) Answer(seat, "999", "");
        // Every question gets answered right once, so the count comes from the `QuestionTotal` set
        // at sign-in, which is 5 in the phase table.
        for (int q = 1; q <= Seat(seat).QuestionTotal; ++q) AnswerRight(seat);
    }
};

// Each step maps to one case of `PanelPhaseTest::Run`.
enum class Step { SignIn, StartLevel, RowMenu, SetWithMiss, SetAllRight, ResultMenu, AllRightMenu, NextLevel };

// What shows of one seat's stacked panels after the steps of a phase.
struct Phase {
    const char* name;
    std::vector<Step> steps;
    // `answering` stands for the quotient box, remainder box, check button and keypad together,
    // since the test requires all four to agree.
    bool signIn, levelMenu, answering, result, allRight;
    // The name that `screen.Seen` gives for the panel on top.
    const char* seen;
};

// Lets gtest print a failing parameter by its phase name rather than as raw bytes.
void PrintTo(const Phase& phase, std::ostream* out) { *out << phase.name; }

class PanelPhaseTest : public MenuTest, public ::testing::WithParamInterface<Phase> {
protected:
    // Every step acts on seat 1, and sign-in asks for 5 questions.
    void Run(Step step)
    {
        switch (step) {
        case Step::SignIn: SignIn(1, "あいう", 5); break;
        case Step::StartLevel: StartLevel(1, 0); break;
        case Step::RowMenu: RowMenu(drill, 1); break;
        case Step::SetWithMiss: PlaySet(1, true); break;
        case Step::SetAllRight: PlaySet(1, false); break;
        case Step::ResultMenu: CloseResultPicture(drill, 1); break;
        case Step::AllRightMenu: CloseAllRightPicture(drill, 1); break;
        case Step::NextLevel: StartLevel(1, 1); break;
        }
    }
};

TEST_P(PanelPhaseTest, ShowsThePanelsOfThePhase)
{
    const Phase& phase = GetParam();
    for (Step step : phase.steps) Run(step);

    // The quotient box decides whether the seat is answering; the three other answering controls
    // must then match it.
    const bool answering = screen.IsVisible(1, SeatControl::QuotientBox);
    for (SeatControl c : {SeatControl::RemainderBox, SeatControl::CheckButton, SeatControl::Keypad})
        EXPECT_EQ(screen.IsVisible(1, c), answering) << "the answering controls show together";

    EXPECT_EQ(screen.IsVisible(1, SeatControl::SignInPanel), phase.signIn);
    EXPECT_EQ(screen.IsVisible(1, SeatControl::LevelMenu), phase.levelMenu);
    EXPECT_EQ(answering, phase.answering);
    EXPECT_EQ(screen.IsVisible(1, SeatControl::ResultPicture), phase.result);
    EXPECT_EQ(screen.IsVisible(1, SeatControl::AllRightPicture), phase.allRight);
    EXPECT_EQ(screen.Seen(1), phase.seen);
    // No phase may show any message box.
    EXPECT_TRUE(messages.shown.empty());
}

// Panels stack rather than replace each other. After "RowMenuPressed" the answering controls stay
// visible under the level menu, and "FinishedWithMisses" shows level menu, board and result at
// once with "result" on top.
const Phase Phases[] = {
    {"Start", {}, true, true, false, false, false, "sign-in"},
    {"SignedIn", {Step::SignIn}, false, true, false, false, false, "level menu"},
    {"SetRunning", {Step::SignIn, Step::StartLevel}, false, false, true, false, false, "board"},
    {"RowMenuPressed", {Step::SignIn, Step::StartLevel, Step::RowMenu}, false, true, true, false, false, "level menu"},
    {"FinishedWithMisses", {Step::SignIn, Step::SetWithMiss}, false, true, true, true, false, "result"},
    {"FinishedAllRight", {Step::SignIn, Step::SetAllRight}, false, true, true, false, true, "all right"},
    {"ResultMenuPressed", {Step::SignIn, Step::SetWithMiss, Step::ResultMenu}, false, true, true, false, false, "level menu"},
    {"AllRightMenuPressed", {Step::SignIn, Step::SetAllRight, Step::AllRightMenu}, false, true, true, false, false, "level menu"},
    {"NextSetStarted", {Step::SignIn, Step::SetWithMiss, Step::ResultMenu, Step::NextLevel}, false, false, true, false, false, "board"},
};

// The phase name becomes the test name suffix, so each name must be a valid gtest identifier.
INSTANTIATE_TEST_SUITE_P(Phases, PanelPhaseTest, ::testing::ValuesIn(Phases),
                         [](const auto& info) { return std::string(info.param.name); });

// Closing the result picture clears the miss count. Closing the all-right picture leaves it as it
// is. Neither close writes a record line.
TEST_F(MenuTest, ResultPictureButtonsCloseTheirPicture)
{
    SignIn(1, "あいう", 5);
    PlaySet(1, true);
    ASSERT_EQ(Seat(1).MissCount, 1);
    ASSERT_TRUE(screen.IsVisible(1, SeatControl::ResultPicture));
    const auto lines = Lines(Seat(1).RecordPath);

    CloseResultPicture(drill, 1);
    EXPECT_FALSE(screen.IsVisible(1, SeatControl::ResultPicture));
    EXPECT_EQ(Seat(1).MissCount, 0);
    EXPECT_EQ(Lines(Seat(1).RecordPath), lines) << "and writes no record";

    PlaySet(1, false);
    ASSERT_TRUE(screen.IsVisible(1, SeatControl::AllRightPicture));
    const auto after = Lines(Seat(1).RecordPath);
    // The 4 only serves to show that the close does not reset the count.
    Seat(1).MissCount = 4;   // must stay as it is
    CloseAllRightPicture(drill, 1);
    EXPECT_FALSE(screen.IsVisible(1, SeatControl::AllRightPicture));
    EXPECT_EQ(Seat(1).MissCount, 4);
    EXPECT_EQ(Lines(Seat(1).RecordPath), after);
}

// Seat 1 acted last, so this shows the row menu acts on the pressed seat rather than the most
// recent one.
TEST_F(MenuTest, RowMenuOfSeatThreeWritesAndShowsSeatThreeOnly)
{
    const std::string second = UseSecondFolder();
    SignIn(1, "いち");
    SignIn(3, "さん");
    StartLevel(3, 0);
    StartLevel(1, 0);   // seat 1 acted last
    const auto lines1 = Lines(Seat(1).RecordPath);
    const auto second1 = Lines(second + "いち.dat");
    const SeatState seat3 = Seat(3);
    // Leaves a typed quotient in seat 3's first box, which must survive the menu press.
    Type(3, "7");

    // The time set here is the time the menu line records.
    clock.Set(10, 49, 2);
    RowMenu(drill, 3);

    EXPECT_EQ(Lines(Seat(3).RecordPath).back(), "レベル01,'メニューへもどる','10:49:02'");
    EXPECT_EQ(Lines(second + "さん.dat").back(), "レベル01,'メニューへもどる','10:49:02'");
    EXPECT_EQ(Lines(Seat(1).RecordPath), lines1);
    EXPECT_EQ(Lines(second + "いち.dat"), second1);
    EXPECT_EQ(screen.Seen(3), "level menu");
    EXPECT_EQ(screen.Seen(1), "board");
    // Nothing of the abandoned set is reset.
    EXPECT_EQ(Seat(3).Question, seat3.Question);
    EXPECT_EQ(Seat(3).Questions, seat3.Questions);
    EXPECT_EQ(Seat(3).Level, seat3.Level);
    EXPECT_EQ(screen.At(3).boxes[0], "7");
    EXPECT_EQ(Seat(3).TypedQuotient, "7");
    EXPECT_TRUE(messages.shown.empty());
}

// The menu line keeps the level 01 literal even while level 8 runs; only the start line carries
// 08.
TEST_F(MenuTest, MenuLineReadsLevelOneDuringLevelEight)
{
    SignIn(1, "あいう");
    clock.Set(10, 46, 21);
    StartLevel(1, 6);   // level 8
    ASSERT_EQ(Seat(1).Level, 8);
    clock.Set(10, 49, 2);
    RowMenu(drill, 1);

    EXPECT_EQ(Lines(Seat(1).RecordPath),
              (std::vector<std::string>{"ミルテ 'あいう'", "レベル08,'スタート','10:46:21'",
                                        "レベル01,'メニューへもどる','10:49:02'"}));
}

// With the record folder gone, the row menu shows `DiskMessage` and leaves the board and typed
// text alone. It also never recreates the folder.
TEST_F(MenuTest, RowMenuWithoutRecordFolderSaysSoAndChangesNothing)
{
    SignIn(1, "あいう");
    StartLevel(1, 0);
    Type(1, "1");
    std::filesystem::remove_all(dir.path() / "records");

    RowMenu(drill, 1);

    EXPECT_EQ(messages.shown, std::vector<std::string>{DiskMessage});
    EXPECT_EQ(screen.Seen(1), "board");
    EXPECT_FALSE(screen.IsVisible(1, SeatControl::LevelMenu));
    EXPECT_TRUE(screen.IsVisible(1, SeatControl::Keypad));
    EXPECT_EQ(screen.At(1).boxes[0], "1");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "records"));
}

}  // namespace
}  // namespace mirute::test
