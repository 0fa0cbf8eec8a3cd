#include <set>

#include "tests/support/DrillFixture.h"

namespace mirute::test {
namespace {

// Three seats, each with a question on the board; seat 3 started last.
class AnswerEntryTest : public DrillTest {
protected:
    void SetUp() override
    {
        DrillTest::SetUp();
        for (int s = 1; s <= 3; ++s) {
            SignIn(s, "p" + std::to_string(s));
            StartLevel(s, 4);
        }
    }
    const std::string& Quotient(int s) { return screen.At(s).boxes[0]; }
    const std::string& Remainder(int s) { return screen.At(s).boxes[1]; }
};

TEST_F(AnswerEntryTest, KeysTypeInTheirOwnSeatWithAsciiPointsEvenTwice)
{
    Type(2, "1..5");
    EXPECT_EQ(Quotient(2), "1..5");
    EXPECT_EQ(Remainder(2), "");
    EXPECT_EQ(Quotient(1), "");
    EXPECT_EQ(Quotient(3), "");
}

TEST_F(AnswerEntryTest, KeysGoToTheRemainderBoxOnceItIsClicked)
{
    Type(3, "12");
    SelectRemainderBox(drill, 3);
    EXPECT_EQ(Seat(3).ActiveBox, AnswerBoxId::Remainder);
    EXPECT_EQ(screen.At(3).active, AnswerBoxId::Remainder);
    Type(3, "0.5");
    EXPECT_EQ(Quotient(3), "12");
    EXPECT_EQ(Remainder(3), "0.5");

    SelectQuotientBox(drill, 3);
    EXPECT_EQ(Seat(3).ActiveBox, AnswerBoxId::Quotient);
    EXPECT_EQ(screen.At(3).active, AnswerBoxId::Quotient);
    Type(3, "3");
    EXPECT_EQ(Quotient(3), "123");
    EXPECT_EQ(Remainder(3), "0.5");
    EXPECT_EQ(Seat(2).ActiveBox, AnswerBoxId::Quotient) << "another seat's box stays as it was";
}

TEST_F(AnswerEntryTest, EraseEmptiesBothBoxesAndKeepsTheActiveBox)
{
    Type(2, "4.2");
    SelectRemainderBox(drill, 2);
    Type(2, "1");
    Type(1, "7");

    EraseAnswer(drill, 2);
    EXPECT_EQ(Quotient(2), "");
    EXPECT_EQ(Remainder(2), "");
    EXPECT_EQ(Seat(2).ActiveBox, AnswerBoxId::Remainder);
    EXPECT_EQ(screen.At(2).active, AnswerBoxId::Remainder);
    EXPECT_EQ(Quotient(1), "7");
    Type(2, "8");
    EXPECT_EQ(Remainder(2), "8");
}

TEST_F(AnswerEntryTest, RecallBeforeAnyCheckGivesTwoEmptyBoxes)
{
    Type(1, "12");
    SelectRemainderBox(drill, 1);
    Type(1, "3");

    RecallAnswer(drill, 1);
    EXPECT_EQ(Quotient(1), "");
    EXPECT_EQ(Remainder(1), "");
    EXPECT_EQ(Seat(1).ActiveBox, AnswerBoxId::Remainder);
    EXPECT_EQ(screen.At(1).active, AnswerBoxId::Remainder);
}

TEST(KeypadCharactersOnly, KeepsWhatTheKeypadCouldType)
{
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"12.5", "12.5"},
        {"", ""},
        {"１２．５", "12.5"},       // fullwidth digits and point
        {"０９", "09"},             // both ends of the fullwidth digits
        {"a1b-2+3", "123"},
        {"ｘ７ねん", "7"},
        {"，／：", ""},             // fullwidth neighbours of "．", "０" and "９"
        {"😀7", "7"},
        {"1..2", "1..2"},           // points are kept as typed, even twice
    };
    for (const auto& c : cases) EXPECT_EQ(KeypadCharactersOnly(c.typed), c.kept) << c.typed;
}

// The keyboard's edits go through the seat like the keypad's keys: the
// seat keeps what the keypad could type, the screen shows it, the keypad
// goes on from it and the check reads it.
TEST_F(AnswerEntryTest, KeyboardEditsAreKeptByTheSeatAndChecked)
{
    TypeIntoBox(drill, 2, AnswerBoxId::Remainder, "３a．５");
    EXPECT_EQ(Seat(2).TypedRemainder, "3.5");
    EXPECT_EQ(Remainder(2), "3.5");
    EXPECT_EQ(Seat(2).ActiveBox, AnswerBoxId::Quotient) << "typing does not select the box";
    EXPECT_EQ(Seat(1).TypedRemainder, "");

    Type(2, "7");
    TypeIntoBox(drill, 2, AnswerBoxId::Quotient, "17");   // a digit put in front with the keyboard
    SelectRemainderBox(drill, 2);
    Type(2, "1");
    EXPECT_EQ(Quotient(2), "17");
    EXPECT_EQ(Remainder(2), "3.51");

    Check(2);
    const std::vector<std::string> lines = Lines(Seat(2).RecordPath);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("','17'"), std::string::npos) << lines.back();
    EXPECT_EQ(Seat(2).PrevQuotientText, "17");
    EXPECT_EQ(Seat(2).PrevRemainderText, "3.51");
}

// The drill does not depend on the window's three seats: with one seat or
// with five, each seat signs in, answers and writes its own record file.
class SeatCountTest : public DrillTest, public ::testing::WithParamInterface<int> {
protected:
    SeatCountTest() : DrillTest(GetParam()) {}
};

TEST_P(SeatCountTest, EachSeatSignsInAnswersAndWritesItsOwnFile)
{
    const int seats = GetParam();
    ASSERT_EQ(state.SeatCount(), seats);
    EXPECT_FALSE(state.IsSeat(0));
    EXPECT_FALSE(state.IsSeat(seats + 1));
    for (int s = 1; s <= seats; ++s) {
        SignIn(s, "p" + std::to_string(s), 5);
        StartLevel(s, 0);
    }
    // Odd seats answer right, even seats wrong (no level 1 quotient is 1).
    for (int s = 1; s <= seats; ++s) {
        if (s % 2 == 1) AnswerRight(s);
        else Answer(s, "1", "");
    }

    std::set<std::string> files;
    for (int s = 1; s <= seats; ++s) {
        SCOPED_TRACE(s);
        const bool right = s % 2 == 1;
        files.insert(Seat(s).RecordPath);
        const std::vector<std::string> lines = Lines(Seat(s).RecordPath);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0], "ミルテ 'p" + std::to_string(s) + "'");
        EXPECT_EQ(lines[1].rfind("レベル01,'スタート'", 0), 0u);
        EXPECT_NE(lines[2].find(right ? ",○," : ",×,"), std::string::npos) << lines[2];
        EXPECT_EQ(Seat(s).QuestionNumber(), right ? 2 : 1);
        EXPECT_EQ(Seat(s).Record(1).Tries, 1);
        EXPECT_EQ(Seat(s).Record(1).Mark, right ? QuestionResult::FirstTry : QuestionResult::Open);
        EXPECT_EQ(board.rows[static_cast<size_t>(s)].marksShown, 1);
        EXPECT_EQ(screen.Seen(s), "board");
    }
    EXPECT_EQ(files.size(), static_cast<size_t>(seats)) << "one file per seat";
}

INSTANTIATE_TEST_SUITE_P(Seats, SeatCountTest, ::testing::Values(1, 5));

}  // namespace
}  // namespace mirute::test
