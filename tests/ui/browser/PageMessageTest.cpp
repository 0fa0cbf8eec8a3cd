#include <gtest/gtest.h>

#include "ui/browser/PageMessage.h"

namespace mirute::test {
namespace {

// Frames a page sends, read as the server reads them.
TEST(PageMessage, ReadsEachRequestWithItsFields)
{
    const auto hello = std::get<PageMessage>(ReadPageMessage(R"({"t":"hello","token":""})"));
    EXPECT_EQ(hello.request, PageRequest::Hello);
    EXPECT_EQ(hello.token, "");

    const auto signIn = std::get<PageMessage>(ReadPageMessage(R"({"t":"signin","seq":1,"name":"さくら","count":8})"));
    EXPECT_EQ(signIn.request, PageRequest::SignIn);
    EXPECT_EQ(signIn.seq, 1);
    EXPECT_EQ(signIn.name, "さくら");
    EXPECT_EQ(signIn.questionCount, 8);

    const auto level = std::get<PageMessage>(ReadPageMessage(R"({"t":"level","seq":2,"level":10})"));
    EXPECT_EQ(level.level, 10);
    const auto point = std::get<PageMessage>(ReadPageMessage(R"({"seq":3,"t":"key","key":"."})"));
    EXPECT_EQ(point.key, '.');
    const auto box = std::get<PageMessage>(ReadPageMessage(R"({"t":"box","seq":4,"box":"remainder"})"));
    EXPECT_TRUE(box.remainderBox);
    const auto check = std::get<PageMessage>(ReadPageMessage(R"({"t":"check","seq":9007199254740991})"));
    EXPECT_EQ(check.request, PageRequest::Check);
}

// Malformed and hostile frames: each is refused with words a page can
// show, and none is half read.
TEST(PageMessage, RefusesEveryFrameThatIsNotExactlyARequest)
{
    const std::string huge(2000, 'a');
    const std::vector<std::string> refused = {
        "",
        "null",
        "[]",
        "\"hello\"",
        R"({"t":"hello"})",                                   // a field missing
        R"({"t":"hello","token":"","extra":1})",              // a field too many
        R"({"t":"Hello","token":""})",                        // no such request
        R"({"t":"read","seq":1,"path":"../../etc/passwd"})",  // nothing but the drill
        R"({"t":"hello","token":"../RECDRV.DAT"})",           // a token is hexadecimal
        R"({"t":"hello","token":"0123456789ABCDEF0123456789ABCDEF"})",
        R"({"t":"hello","token":12})",
        R"({"t":"check"})",                                   // a press without its number
        R"({"t":"check","seq":0})",
        R"({"t":"check","seq":-1})",
        R"({"t":"check","seq":1.5})",
        R"({"t":"check","seq":"1"})",
        R"({"t":"check","seq":1e300})",
        R"({"t":"signin","seq":1,"name":"a","count":7})",
        R"({"t":"signin","seq":1,"name":5,"count":5})",
        R"({"t":"level","seq":1,"level":7})",                 // no such button
        R"({"t":"level","seq":1,"level":0})",
        R"({"t":"key","seq":1,"key":"12"})",
        R"({"t":"key","seq":1,"key":"a"})",
        R"({"t":"key","seq":1,"key":"１"})",
        R"({"t":"box","seq":1,"box":"name"})",
        R"({"t":"signin","seq":1,"name":")" + huge + R"(","count":5})",   // larger than any frame
        "{\"t\":\"check\",\"seq\":1",                         // cut short
    };
    for (const std::string& frame : refused) {
        const auto read = ReadPageMessage(QByteArray::fromStdString(frame));
        ASSERT_TRUE(std::holds_alternative<PageMessageFault>(read)) << frame;
        EXPECT_FALSE(std::get<PageMessageFault>(read).text.empty()) << frame;
    }
}

}  // namespace
}  // namespace mirute::test
