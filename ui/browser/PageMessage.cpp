/*
 * Turns one frame from a pupil's page into a PageMessage, or into a PageMessageFault whose text
 * the page can show. The frame's size is checked first, then it is parsed as a JSON object. Its
 * "t" picks a row of Kinds, which fixes the exact set of keys allowed. Only then are the values
 * read, each request case by its own rule built from WholeIn, IsToken and IsMenuLevel.
 */
#include "ui/browser/PageMessage.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>
#include <array>
#include <cmath>

namespace mirute {
namespace {

// Every refusal except an oversize frame gives this same text, whichever rule the frame broke.
const char* const Unreadable = "送られたデータが読めません。";

struct Kind {
    const char* name;
    PageRequest request;
    std::array<const char*, 3> fields;   // besides "t" (and "seq" for a press)
};

constexpr std::array<Kind, 10> Kinds{{
    {"hello", PageRequest::Hello, {"token", nullptr, nullptr}},
    {"signin", PageRequest::SignIn, {"name", "count", nullptr}},
    {"level", PageRequest::Level, {"level", nullptr, nullptr}},
    {"key", PageRequest::Key, {"key", nullptr, nullptr}},
    {"erase", PageRequest::Erase, {nullptr, nullptr, nullptr}},
    {"recall", PageRequest::Recall, {nullptr, nullptr, nullptr}},
    {"box", PageRequest::Box, {"box", nullptr, nullptr}},
    {"check", PageRequest::Check, {nullptr, nullptr, nullptr}},
    {"menu", PageRequest::Menu, {nullptr, nullptr, nullptr}},
    {"review", PageRequest::Review, {nullptr, nullptr, nullptr}},
}};

// A whole number in [low, high], written as a JSON number.
bool WholeIn(const QJsonValue& value, double low, double high, long long& out)
{
    // Only a JSON number passes, so "5" as a string fails. NaN fails the range test because every
    // comparison with it is false, 5.5 fails the floor test, and 5.0 passes as 5.
    if (!value.isDouble()) return false;
    const double d = value.toDouble();
    if (!(d >= low && d <= high) || std::floor(d) != d) return false;
    out = static_cast<long long>(d);
    return true;
}

bool IsToken(const QString& text)
{
    // Exactly 32 characters, each 0-9 or a-f; uppercase hexadecimal digits are refused.
    if (static_cast<size_t>(text.size()) != TokenLength) return false;
    for (QChar c : text) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'))) return false;
    }
    return true;
}

// Level 7 is not a menu level, so it passes WholeIn's range of 1 to 10 and is still refused here.
bool IsMenuLevel(long long level) { return (level >= 1 && level <= 6) || (level >= 8 && level <= 10); }

}  // namespace

std::variant<PageMessage, PageMessageFault> ReadPageMessage(const QByteArray& frame)
{
    // Checked before parsing, so an oversize frame is never parsed.
    if (frame.size() > MaxPageMessageBytes) return PageMessageFault{"送られたデータが大きすぎます。"};
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(frame, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return PageMessageFault{Unreadable};
    const QJsonObject object = document.object();

    // A missing or non-string "t" reads as an empty string, which matches no row.
    const QString kindName = object.value("t").toString();
    const Kind* kind = nullptr;
    for (const Kind& k : Kinds) {
        if (kindName == QLatin1String(k.name)) kind = &k;
    }
    if (!kind) return PageMessageFault{Unreadable};

    // Exactly the request's fields: nothing missing, nothing more.
    QSet<QString> expected{"t"};
    if (kind->request != PageRequest::Hello) expected.insert("seq");
    for (const char* field : kind->fields) {
        if (field) expected.insert(field);
    }
    // Equal counts plus no unexpected key mean that no expected key is missing either.
    if (object.size() != expected.size()) return PageMessageFault{Unreadable};
    for (const QString& key : object.keys()) {
        if (!expected.contains(key)) return PageMessageFault{Unreadable};
    }

    PageMessage message;
    message.request = kind->request;
    // seq runs from 1 to 2^53 − 1, the largest whole number a double holds exactly, so the value
    // read is exactly the one sent.
    if (kind->request != PageRequest::Hello && !WholeIn(object.value("seq"), 1, 9007199254740991.0, message.seq))
        return PageMessageFault{Unreadable};

    long long number = 0;
    switch (kind->request) {
    case PageRequest::Hello: {
        const QJsonValue token = object.value("token");
        if (!token.isString()) return PageMessageFault{Unreadable};
        // An empty token is let through as is; any other token must have the 32-digit form.
        if (!token.toString().isEmpty() && !IsToken(token.toString())) return PageMessageFault{Unreadable};
        message.token = token.toString().toStdString();
        break;
    }
    case PageRequest::SignIn: {
        const QJsonValue name = object.value("name");
        if (!name.isString()) return PageMessageFault{Unreadable};
        message.name = name.toString().toStdString();
        // The range 5 to 10 is checked first, then only 5, 8 or 10 are kept: a count of 6 is in
        // range and is still refused.
        if (!WholeIn(object.value("count"), 5, 10, number) || (number != 5 && number != 8 && number != 10))
            return PageMessageFault{Unreadable};
        message.questionCount = static_cast<int>(number);
        break;
    }
    case PageRequest::Level:
        if (!WholeIn(object.value("level"), 1, 10, number) || !IsMenuLevel(number))
            return PageMessageFault{Unreadable};
        message.level = static_cast<int>(number);
        break;
    case PageRequest::Key: {
        // A non-string value reads as empty and so fails the length test.
        const QString key = object.value("key").toString();
        if (key.size() != 1 || !((key[0] >= u'0' && key[0] <= u'9') || key[0] == u'.'))
            return PageMessageFault{Unreadable};
        message.key = static_cast<char>(key[0].unicode());
        break;
    }
    case PageRequest::Box: {
        const QString box = object.value("box").toString();
        if (box != "quotient" && box != "remainder") return PageMessageFault{Unreadable};
        message.remainderBox = box == "remainder";
        break;
    }
    // Erase, Recall, Check, Menu and Review carry nothing beyond t and seq.
    default:
        break;
    }
    return message;
}

}  // namespace mirute
