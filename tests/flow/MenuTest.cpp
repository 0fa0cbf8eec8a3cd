/*
 * Checks which of a seat's stacked panels show, and which one the pupil sees, after each phase of
 * use. The phases are sign-in, level start, the row menu button, a finished set with or without a
 * miss, and the result panels' own buttons, run on seat 1 from a parameter table of steps. Further
 * tests check three things. The row menu button writes a menu line for its own seat only and
 * leaves the abandoned set as it was. The result buttons write nothing. Without a record folder,
 * the row menu button does nothing visible.
 */
#include "tests/flow/FlowFixture.h"

namespace mirute::test {
namespace {

using MenuTest = FlowTest;

// Each step is one user action on seat 1, and Run performs the steps in the listed order.
enum class Step { SignIn, StartLevel, RowMenu, SetWithMiss, SetAllRight, ResultMenu, AllRightMenu, NextLevel };

// What shows of one seat's stacked panels after the steps of a phase.
struct Phase {
    const char* name;
    std::vector<Step> steps;
    // Expected visibility of, in order, the sign-in panel, the level menu, the answering controls,
    // the result panel with misses and the all-right panel.
    bool signIn, levelMenu, answering, result, allRight;
    // The panel Seen should report at the panel area's bottom right, or "board".
    const char* seen;
};

void PrintTo(const Phase& phase, std::ostream* out) { *out << phase.name; }

class PanelPhaseTest : public FlowTest, public ::testing::WithParamInterface<Phase> {
protected:
    void Run(Step step)
    {
        SeatRow& row = form->Row(1);
        switch (step) {
        // Five questions per set keep PlaySet short.
        case Step::SignIn: SignIn(1, "あいう", 5); break;
        case Step::StartLevel: StartLevel(1, 0); break;
        case Step::RowMenu: Click(row.Command18); break;
        case Step::SetWithMiss: PlaySet(1, true); break;
        case Step::SetAllRight: PlaySet(1, false); break;
        case Step::ResultMenu: Click(row.Command2); break;
        case Step::AllRightMenu: Click(row.Command10); break;
        case Step::NextLevel: StartLevel(1, 1); break;
        }
    }
};

TEST_P(PanelPhaseTest, ShowsThePanelsOfThePhase)
{
    const Phase& phase = GetParam();
    for (Step step : phase.steps) Run(step);

    SeatRow& row = form->Row(1);
    // The quotient box stands for all answering controls, which the loop below expects to show or
    // hide together.
    const bool answering = !row.Text1->isHidden();
    for (QWidget* w : {static_cast<QWidget*>(row.Text3), static_cast<QWidget*>(row.Command5),
                       static_cast<QWidget*>(row.Picture6)})
        EXPECT_EQ(!w->isHidden(), answering) << "the answering controls show together";
    // The recall and row menu buttons and the remainder label are never hidden.
    EXPECT_FALSE(row.Command15->isHidden() || row.Command18->isHidden() || row.Label4->isHidden());

    EXPECT_EQ(row.Picture8->isVisible(), phase.signIn);
    EXPECT_EQ(row.Picture5->isVisible(), phase.levelMenu);
    EXPECT_EQ(answering, phase.answering);
    EXPECT_EQ(row.Picture7->isVisible(), phase.result);
    EXPECT_EQ(row.Picture9->isVisible(), phase.allRight);
    EXPECT_EQ(Seen(1), phase.seen);
    EXPECT_TRUE(messages.shown.empty());
}

// Once a set has begun, the answering controls stay shown and the menu and result panels only
// cover them. So RowMenuPressed expects answering to be true while the pupil sees Picture5.
const Phase Phases[] = {
    {"Start", {}, true, true, false, false, false, "Picture8"},
    {"SignedIn", {Step::SignIn}, false, true, false, false, false, "Picture5"},
    {"SetRunning", {Step::SignIn, Step::StartLevel}, false, false, true, false, false, "board"},
    {"RowMenuPressed", {Step::SignIn, Step::StartLevel, Step::RowMenu}, false, true, true, false, false, "Picture5"},
    {"FinishedWithMisses", {Step::SignIn, Step::SetWithMiss}, false, true, true, true, false, "Picture7"},
    {"FinishedAllRight", {Step::SignIn, Step::SetAllRight}, false, true, true, false, true, "Picture9"},
    {"ResultMenuPressed", {Step::SignIn, Step::SetWithMiss, Step::ResultMenu}, false, true, true, false, false, "Picture5"},
    {"AllRightMenuPressed", {Step::SignIn, Step::SetAllRight, Step::AllRightMenu}, false, true, true, false, false, "Picture5"},
    {"NextSetStarted", {Step::SignIn, Step::SetWithMiss, Step::ResultMenu, Step::NextLevel}, false, false, true, false, false, "board"},
};

INSTANTIATE_TEST_SUITE_P(Phases, PanelPhaseTest, ::testing::ValuesIn(Phases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, ResultPictureButtonsCloseTheirPicture)
{
    SignIn(1, "あいう", 5);
    PlaySet(1, true);
    ASSERT_EQ(Seat(1).MissCount, 1);
    ASSERT_TRUE(form->Row(1).Picture7->isVisible());
    const auto lines = Lines(Seat(1).RecordPath);
    // Seat 3 is made current by hand so that any change of seat by Command2 would show.
    state.CurrentSeat = 3;

    Click(form->Row(1).Command2);
    EXPECT_TRUE(form->Row(1).Picture7->isHidden());
    // Command2 resets the miss count, while Command10 below leaves it as it was.
    EXPECT_EQ(Seat(1).MissCount, 0);
    EXPECT_EQ(state.CurrentSeat, 3) << "the picture's button does not pick the seat";
    EXPECT_EQ(Lines(Seat(1).RecordPath), lines) << "and writes no record";

    PlaySet(1, false);
    ASSERT_TRUE(form->Row(1).Picture9->isVisible());
    const auto after = Lines(Seat(1).RecordPath);
    Seat(1).MissCount = 4;   // must stay as it is
    Click(form->Row(1).Command10);
    EXPECT_TRUE(form->Row(1).Picture9->isHidden());
    EXPECT_EQ(Seat(1).MissCount, 4);
    EXPECT_EQ(Lines(Seat(1).RecordPath), after);
}

TEST_F(MenuTest, RowMenuOfSeatThreeWritesAndShowsSeatThreeOnly)
{
    const std::string second = UseSecondFolder();
    SignIn(1, "いち");
    SignIn(3, "さん");
    StartLevel(3, 0);
    StartLevel(1, 0);   // seat 1 is the current seat now
    ASSERT_EQ(state.CurrentSeat, 1);
    const auto lines1 = Lines(Seat(1).RecordPath);
    const auto second1 = Lines(second + "いち.dat");
    const SeatState seat3 = Seat(3);
    // Typed after the snapshot, so the test sees that the row menu keeps the box's text.
    Type(3, "7");

    clock.Set(10, 49, 2);
    // Seat 3's row menu is pressed while seat 1 is current.
    Click(form->Row(3).Command18);

    EXPECT_EQ(state.CurrentSeat, 3);
    // The line carries level 01, from the set started with button 0, and the time of the press.
    EXPECT_EQ(Lines(Seat(3).RecordPath).back(), "レベル01,'メニューへもどる','10:49:02'");
    EXPECT_EQ(Lines(second + "さん.dat").back(), "レベル01,'メニューへもどる','10:49:02'");
    EXPECT_EQ(Lines(Seat(1).RecordPath), lines1);
    EXPECT_EQ(Lines(second + "いち.dat"), second1);
    EXPECT_EQ(Seen(3), "Picture5");
    EXPECT_EQ(Seen(1), "board");
    // Nothing of the abandoned set is reset.
    EXPECT_EQ(Seat(3).Slots, seat3.Slots);
    EXPECT_EQ(Seat(3).Level, seat3.Level);
    EXPECT_EQ(form->Row(3).Text1->text(), "7");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(MenuTest, MenuLineReadsLevelOneDuringLevelEight)
{
    SignIn(1, "あいう");
    clock.Set(10, 46, 21);
    StartLevel(1, 6);   // Command16, level 8
    ASSERT_EQ(Seat(1).Level, 8);
    clock.Set(10, 49, 2);
    Click(form->Row(1).Command18);

    // Level 8 was stored and written at the start, yet the menu line written at 10:49:02 reads
    // level 01.
    EXPECT_EQ(Lines(Seat(1).RecordPath),
              (std::vector<std::string>{"ミルテ 'あいう'", "レベル08,'スタート','10:46:21'",
                                        "レベル01,'メニューへもどる','10:49:02'"}));
}

TEST_F(MenuTest, RowMenuWithoutRecordFolderDoesNothingVisible)
{
    SignIn(1, "あいう");
    StartLevel(1, 0);
    Type(1, "1");
    // The folder disappears in the middle of a set.
    std::filesystem::remove_all(folder / "records");

    Click(form->Row(1).Command18);

    // Unlike a failed start, no disk message appears; the set stays on the board with its typed
    // digit and keypad.
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(Seen(1), "board");
    EXPECT_TRUE(form->Row(1).Picture5->isHidden());
    EXPECT_TRUE(form->Row(1).Picture6->isVisible());
    EXPECT_EQ(form->Row(1).Text1->text(), "1");
    // The press does not create the folder again either.
    EXPECT_FALSE(std::filesystem::exists(folder / "records"));
}

}  // namespace
}  // namespace mirute::test
