#include <gtest/gtest.h>

#include "seats/QuitQuestion.h"
#include "tests/support/FakeServices.h"

namespace mirute::test {
namespace {

// The quit button and the window's frame ask everyone at the screen once;
// only Yes ends the program.
TEST(ConfirmQuit, AsksOnceAndFollowsTheAnswer)
{
    for (bool yes : {false, true}) {
        FakeMessageBoxes messages;
        messages.answers = {yes};
        EXPECT_EQ(ConfirmQuit(messages), yes);
        EXPECT_EQ(messages.shown, std::vector<std::string>{"「ミルテ」を終わります。\rみなさん　おわりましたか？"});
    }
}

}  // namespace
}  // namespace mirute::test
