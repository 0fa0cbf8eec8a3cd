/*
 * Exercises a seat's level buttons. A press stores the level and records a start line with the
 * time in the primary file and, when one is set, the second file. It also clears the seat's table
 * and miss count, puts question one on the board and shows the answering controls. A parameterised
 * test removes either record folder after sign-in and expects one disk message per press with the
 * level menu kept. Another test checks that a start in one seat leaves the other seats' state,
 * records and screen untouched.
 */
#include "seats/LevelButtons.h"
#include "tests/flow/FlowFixture.h"

namespace mirute::test {
namespace {

using LevelStartTest = FlowTest;

TEST_F(LevelStartTest, WritesTheStartLineAndPutsQuestionOneOnTheBoard)
{
    const std::string second = UseSecondFolder();
    SignIn(1, "あいう");
    // The record line shows this time cut to whole seconds, while LevelStartTime rounds it.
    clock.seconds = 10 * 3600 + 21 * 60 + 7.5;   // 10:21:07.5
    StartLevel(1, 4);                           // Command12, level 5

    const std::string line = "レベル05,'スタート','10:21:07'";
    EXPECT_EQ(Lines(Seat(1).RecordPath).back(), line);
    EXPECT_EQ(Lines(second + "あいう.dat").back(), line);
    EXPECT_TRUE(messages.shown.empty());

    EXPECT_EQ(state.CurrentSeat, 1);
    EXPECT_EQ(Seat(1).Level, 5);
    EXPECT_EQ(Seat(1).LevelStartTime, 37268) << "37267.5 rounds to the even neighbour";
    EXPECT_EQ(Seat(1).Slots[SlotIndex::QuestionNumber], 1.0f);
    // A non-zero quotient in question one's slot shows that a problem was generated.
    EXPECT_NE(Seat(1).Slots[SlotIndex::Quotient(1)], 0.0f);
    const std::string& text = Seat(1).ProblemText;
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.back(), ' ');
    EXPECT_NE(text[text.size() - 2], ' ') << "exactly one blank ends the problem text";

    SeatRow& row = form->Row(1);
    // All answering controls, plus the recall and row menu buttons, must show once the set runs.
    for (QWidget* w : {static_cast<QWidget*>(row.Text1), static_cast<QWidget*>(row.Text3),
                       static_cast<QWidget*>(row.Command5), static_cast<QWidget*>(row.Picture6),
                       static_cast<QWidget*>(row.Command15), static_cast<QWidget*>(row.Command18)})
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_TRUE(row.Picture5->isHidden());
    EXPECT_EQ(Seen(1), "board");
    EXPECT_EQ(row.Text1->text(), "");
    // The quotient box starts active, hence pink.
    EXPECT_EQ(Back(row.Text1), QColor(255, 200, 200));
}

TEST_F(LevelStartTest, EachButtonStoresItsLevelAndWritesItsLiteral)
{
    struct Case {
        int button;
        const char* name;
        int level;
        const char* line;
    };
    // Button 8, Command14, is the only case whose written literal (07) differs from its stored
    // level (10); no button stores level 7.
    const Case cases[] = {
        {0, "Command1", 1, "レベル01"},  {1, "Command3", 2, "レベル02"},  {2, "Command4", 3, "レベル03"},
        {3, "Command9", 4, "レベル04"},  {4, "Command12", 5, "レベル05"}, {5, "Command13", 6, "レベル06"},
        {6, "Command16", 8, "レベル08"}, {7, "Command17", 9, "レベル09"}, {8, "Command14", 10, "レベル07"},
    };
    SignIn(2, "あいう");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPushButton* button = form->Row(2).levelButtons[c.button];
        // Seat 2's objects carry the suffix "_1".
        ASSERT_EQ(button->objectName(), QString(c.name) + "_1");
        Click(button);
        EXPECT_EQ(Seat(2).Level, c.level);
        // The time is the fake clock's starting 10:00:00, which no case advances.
        EXPECT_EQ(Lines(Seat(2).RecordPath).back(), std::string(c.line) + ",'スタート','10:00:00'");
        // Command18 goes back to the level menu so that the next button can be pressed.
        Click(form->Row(2).Command18);
    }
    EXPECT_EQ(form->Row(2).levelButtons[8]->text(), "わり算ふく習 857÷36");
}

TEST_F(LevelStartTest, ClearsTheWholeTableAndTheMissCount)
{
    SignIn(1, "あいう");
    StartLevel(1, 0);
    // Values planted in the table and the miss count during the first set must not survive a new
    // start.
    Seat(1).Slots[1] = 4;
    Seat(1).Slots[500] = 3;
    Seat(1).Slots[1000] = 2;
    Seat(1).MissCount = 2;
    Click(form->Row(1).Command18);

    StartLevel(1, 1);
    // The new start sets slot 1 to 1 again, while slots 500 and 1000 go back to 0.
    EXPECT_EQ(Seat(1).Slots[1], 1.0f);
    EXPECT_EQ(Seat(1).Slots[500], 0.0f);
    EXPECT_EQ(Seat(1).Slots[1000], 0.0f);
    EXPECT_EQ(Seat(1).MissCount, 0);
}

TEST_F(LevelStartTest, TheFirstQuestionTypesIntoTheQuotientBoxItShowsActive)
{
    SignIn(1, "あいう");
    StartLevel(1, 0);
    Click(form->Row(1).Text3);   // left with the remainder box active
    Click(form->Row(1).Command18);

    // The new set makes the quotient box active again, so the 7 lands there and that box turns
    // pink.
    StartLevel(1, 1);
    Type(1, "7");
    EXPECT_EQ(form->Row(1).Text1->text(), "7");
    EXPECT_EQ(form->Row(1).Text3->text(), "");
    EXPECT_EQ(Back(form->Row(1).Text1), QColor(255, 200, 200));
}

// A record folder that went away after sign-in: the message once per
// press, a line already in the primary file stays, and the menu stays.
struct LostFolder {
    // Labels the case in test output and in the instantiated test names.
    const char* name;
    // True removes the primary records folder, false the second folder.
    bool primaryLost;
};

void PrintTo(const LostFolder& lost, std::ostream* out) { *out << lost.name; }

class LevelStartFailureTest : public FlowTest, public ::testing::WithParamInterface<LostFolder> {};

TEST_P(LevelStartFailureTest, GivesTheMessageAndKeepsTheMenu)
{
    const std::string second = UseSecondFolder();
    SignIn(1, "あいう");
    Seat(1).Slots[500] = 7;
    // Slot 500 is planted so the test can show that a failed start clears no table.
    std::filesystem::remove_all(GetParam().primaryLost ? folder / "records" : folder / "second");
    clock.Set(10, 21, 7);

    // Two presses show that the message comes once per press and that a retry ends in the same
    // state.
    StartLevel(1, 4);
    StartLevel(1, 4);

    EXPECT_EQ(messages.shown, (std::vector<std::string>{DiskMessage, DiskMessage}));
    if (!GetParam().primaryLost) {
        // With only the second folder gone, each press still adds its start line to the primary
        // file, so that file holds the header and two start lines.
        EXPECT_EQ(Lines(Seat(1).RecordPath),
                  (std::vector<std::string>{"ミルテ 'あいう'", "レベル05,'スタート','10:21:07'",
                                            "レベル05,'スタート','10:21:07'"}));
    } else {
        EXPECT_EQ(Lines(second + "あいう.dat"), std::vector<std::string>{"ミルテ 'あいう'"});
        // A level start does not create the records folder again.
        EXPECT_FALSE(std::filesystem::exists(folder / "records"));
    }
    // The level and the start time 37267 (10:21:07) are stored despite the failure. Slot 1 stays 0
    // and no problem text is made.
    EXPECT_EQ(Seat(1).Level, 5);
    EXPECT_EQ(Seat(1).LevelStartTime, 37267);
    EXPECT_EQ(Seat(1).Slots[1], 0.0f);
    EXPECT_EQ(Seat(1).Slots[500], 7.0f);
    EXPECT_EQ(Seat(1).ProblemText, "");
    SeatRow& row = form->Row(1);
    EXPECT_TRUE(row.Picture5->isVisible());
    EXPECT_TRUE(row.Text1->isHidden());
    EXPECT_TRUE(row.Picture6->isHidden());
    EXPECT_EQ(Seen(1), "Picture5");
}

INSTANTIATE_TEST_SUITE_P(Folders, LevelStartFailureTest,
                         ::testing::Values(LostFolder{"second", false}, LostFolder{"primary", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelStartTest, StartInSeatTwoLeavesTheOtherSeatsAlone)
{
    SignIn(1, "a");
    SignIn(2, "b");
    SignIn(3, "c");
    StartLevel(1, 0);
    Type(1, "12");
    // The clock moves between starts so that a seat whose start time was rewritten would differ
    // from its snapshot.
    clock.Advance(30);
    StartLevel(3, 8);
    Click(form->Row(3).Text3);
    Type(3, "4");

    // Seats 1 and 3 are snapshotted before seat 2 starts: their state, their record lines and what
    // their screens show.
    const SeatState seat1 = Seat(1), seat3 = Seat(3);
    const auto lines1 = Lines(seat1.RecordPath), lines3 = Lines(seat3.RecordPath);
    auto screen = [this](int s) {
        SeatRow& row = form->Row(s);
        return std::vector<QString>{row.Text1->text(), row.Text3->text(),
                                    QString::fromStdString(Seen(s)),
                                    row.Picture6->isVisible() ? "keypad" : "-",
                                    Back(row.Text1).name(), Back(row.Text3).name()};
    };
    const auto screen1 = screen(1), screen3 = screen(3);

    clock.Advance(45);
    StartLevel(2, 2);

    EXPECT_EQ(state.CurrentSeat, 2);
    // Each other seat is compared field by field, including its typed boxes and their colours.
    for (auto [s, before, lines, shown] : {std::tuple{1, &seat1, &lines1, &screen1}, std::tuple{3, &seat3, &lines3, &screen3}}) {
        SCOPED_TRACE(s);
        const SeatState& now = Seat(s);
        EXPECT_EQ(now.Slots, before->Slots);
        EXPECT_EQ(now.Level, before->Level);
        EXPECT_EQ(now.LevelStartTime, before->LevelStartTime);
        EXPECT_EQ(now.ElapsedSeconds, before->ElapsedSeconds);
        EXPECT_EQ(now.QuestionStartElapsed, before->QuestionStartElapsed);
        EXPECT_EQ(now.ProblemText, before->ProblemText);
        EXPECT_EQ(now.ActiveAnswerBox, before->ActiveAnswerBox);
        EXPECT_EQ(Lines(now.RecordPath), *lines);
        EXPECT_EQ(screen(s), *shown);
    }
    // Only seat 2 goes to the board.
    EXPECT_EQ(Seen(2), "board");
}

}  // namespace
}  // namespace mirute::test
