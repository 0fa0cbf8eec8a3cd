// A pupil's page may send any bytes at all. Whatever they are, reading them
// must not crash, and what is read is either a fault with words to show or
// a request whose every field is within what the drill can take.
#include <cstddef>
#include <cstdint>

#include "FuzzCheck.h"
#include "ui/browser/PageMessage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray frame(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto read = mirute::ReadPageMessage(frame);
    if (const auto* fault = std::get_if<mirute::PageMessageFault>(&read)) {
        FUZZ_CHECK(!fault->text.empty());
        return 0;
    }
    const mirute::PageMessage& message = std::get<mirute::PageMessage>(read);
    FUZZ_CHECK(size <= static_cast<size_t>(mirute::MaxPageMessageBytes));
    using mirute::PageRequest;
    switch (message.request) {
    case PageRequest::Hello:
        FUZZ_CHECK(message.token.empty() || message.token.size() == mirute::TokenLength);
        for (char c : message.token) FUZZ_CHECK((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'));
        break;
    case PageRequest::SignIn:
        FUZZ_CHECK(message.questionCount == 5 || message.questionCount == 8 || message.questionCount == 10);
        FUZZ_CHECK(message.name.size() <= size);
        break;
    case PageRequest::Level:
        FUZZ_CHECK((message.level >= 1 && message.level <= 6) || (message.level >= 8 && message.level <= 10));
        break;
    case PageRequest::Key:
        FUZZ_CHECK((message.key >= '0' && message.key <= '9') || message.key == '.');
        break;
    default:
        break;
    }
    if (message.request != PageRequest::Hello) FUZZ_CHECK(message.seq >= 1);
    return 0;
}
