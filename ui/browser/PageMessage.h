#pragma once
#include <QByteArray>
#include <string>
#include <variant>

namespace mirute {

// What a pupil's page may ask of its seat: the hello that opens (or
// resumes) a seat, and the presses of its controls.
enum class PageRequest { Hello, SignIn, Level, Key, Erase, Recall, Box, Check, Menu, Review };

struct PageMessage {
    PageRequest request = PageRequest::Hello;
    // Every press carries a number one higher than the page's last press,
    // so a press the page sends again after a reconnect counts once.
    long long seq = 0;
    std::string token;            // Hello: the seat's token; empty for a new seat
    std::string name;             // SignIn: the pupil's name, UTF-8
    int questionCount = 0;        // SignIn: 5, 8 or 10
    int level = 0;                // Level: a level of the menu
    char key = 0;                 // Key: '0'..'9' or '.'
    bool remainderBox = false;    // Box: the remainder box, else the quotient box
};

// Why a message was refused, in words a pupil's page can show.
struct PageMessageFault {
    std::string text;
};

// The largest frame a page sends; larger ones are refused unread.
constexpr long long MaxPageMessageBytes = 1024;
// A seat's token: 32 lowercase hexadecimal digits.
constexpr size_t TokenLength = 32;

// Reads one text frame from a page: a JSON object whose "t" names the
// request, with exactly the fields that request has, each of its type and
// within its range. Anything else is a fault; nothing is guessed.
std::variant<PageMessage, PageMessageFault> ReadPageMessage(const QByteArray& frame);

}  // namespace mirute
