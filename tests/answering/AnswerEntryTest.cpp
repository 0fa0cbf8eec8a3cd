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

}  // namespace
}  // namespace mirute::test
