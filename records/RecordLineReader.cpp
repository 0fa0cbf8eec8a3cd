/*
 * Sorts a decoded record line by its opening characters: a quote means an answer, "レベル" a level
 * start or a return to the menu, and "ミルテ '" a header. Each reader checks the whole shape and
 * leaves Kind as Other on any mismatch, so a torn or edited line yields no half-filled values.
 * Answer lines are taken apart from the right end: question seconds, level seconds, the ○/× mark,
 * and then the problem and typed texts. The string views in the result point into the caller's
 * line, which must outlive them.
 */
#include "records/RecordLineReader.h"

namespace mirute {
namespace {

constexpr std::string_view HeaderPrefix = "ミルテ '";
constexpr std::string_view LevelPrefix = "レベル";
constexpr std::string_view StartMiddle = ",'スタート','";
constexpr std::string_view MenuMiddle = ",'メニューへもどる','";
constexpr std::string_view RemainderMark = "･･･";

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// hh:mm:ss followed by the closing quote.
bool IsTimeField(std::string_view text)
{
    // Matches exactly "hh:mm:ss'", for example "09:05:30'", with the closing quote of the line.
    if (text.size() != 9 || text[2] != ':' || text[5] != ':' || text[8] != '\'') return false;
    for (size_t i : {0, 1, 3, 4, 6, 7}) {
        if (!IsDigit(text[i])) return false;
    }
    return true;
}

// Seconds as written: digits, which an older writer may have left behind
// the blank or sign of the number's text form.
bool ReadSeconds(std::string_view text, long& seconds)
{
    // One leading blank or '-' is dropped, so " 12" and "-12" both read as 12, just as
    // SecondsField writes them.
    if (!text.empty() && (text.front() == ' ' || text.front() == '-')) text.remove_prefix(1);
    // At most nine digits, so the value stays below 1,000,000,000 and fits a 32-bit long.
    if (text.empty() || text.size() > 9) return false;
    seconds = 0;
    for (char c : text) {
        if (!IsDigit(c)) return false;
        seconds = seconds * 10 + (c - '0');
    }
    return true;
}

long SecondsOfDay(std::string_view time)
{
    auto two = [&](size_t at) { return (time[at] - '0') * 10 + (time[at + 1] - '0'); };
    // "01:02:03" gives 3600+120+3 = 3723.
    return two(0) * 3600L + two(3) * 60L + two(6);
}

ReadLine ReadLevelLine(std::string_view line)
{
    ReadLine read;
    // ReadRecordLine has already checked that the prefix is there.
    line.remove_prefix(LevelPrefix.size());
    if (line.size() < 2 || !IsDigit(line[0]) || !IsDigit(line[1])) return read;
    const int number = (line[0] - '0') * 10 + (line[1] - '0');
    line.remove_prefix(2);
    if (line.starts_with(StartMiddle) && IsTimeField(line.substr(StartMiddle.size()))) {
        read.Level = LevelOfStartNumber(number);
        // A number LevelOfStartNumber maps to 0 leaves the line as Other.
        if (read.Level != 0) read.Kind = LineKind::Start;
        read.TimeOfDay = SecondsOfDay(line.substr(StartMiddle.size()));
    } else if (line.starts_with(MenuMiddle) && IsTimeField(line.substr(MenuMiddle.size()))) {
        read.Kind = LineKind::Menu;
        read.TimeOfDay = SecondsOfDay(line.substr(MenuMiddle.size()));
    }
    return read;
}

// '<problem>','<quotient>[･･･<remainder>]',<mark>,<level seconds>,<question seconds>'
ReadLine ReadAnswerLine(std::string_view line)
{
    ReadLine read;
    if (line.size() < 2 || !line.ends_with('\'')) return read;
    // Strips the opening and closing quotes.
    std::string_view rest = line.substr(1, line.size() - 2);

    const size_t lastComma = rest.rfind(',');
    if (lastComma == std::string_view::npos) return read;
    long questionSeconds = 0, levelSeconds = 0;
    // For "'<p>','4',○,75,9'" the last comma gives question seconds 9, and the one before it gives
    // level seconds 75.
    if (!ReadSeconds(rest.substr(lastComma + 1), questionSeconds)) return read;
    rest = rest.substr(0, lastComma);
    const size_t levelComma = rest.rfind(',');
    if (levelComma == std::string_view::npos || !ReadSeconds(rest.substr(levelComma + 1), levelSeconds)) return read;
    rest = rest.substr(0, levelComma);

    bool right;
    if (rest.ends_with("',○")) right = true;
    else if (rest.ends_with("',×")) right = false;
    else return read;
    // Cuts at the "'," before the mark, leaving "<p>','<typed>".
    rest = rest.substr(0, rest.rfind("',"));

    const size_t split = rest.find("','");
    if (split == std::string_view::npos) return read;
    const auto numbers = ReadProblemText(rest.substr(0, split));
    if (!numbers) return read;

    std::string_view typed = rest.substr(split + 3);
    // Only the quotient before "･･･" is kept as Typed.
    if (const size_t mark = typed.find(RemainderMark); mark != std::string_view::npos) typed = typed.substr(0, mark);

    read.Kind = LineKind::Answer;
    read.Problem = rest.substr(0, split);
    read.Numbers = *numbers;
    read.Typed = typed;
    read.Right = right;
    read.QuestionSeconds = questionSeconds;
    read.LevelSeconds = levelSeconds;
    return read;
}

}  // namespace

int LevelOfStartNumber(int number)
{
    if (number >= 1 && number <= 6) return number;
    // Start number 07 stands for level 10.
    if (number == 7) return 10;
    if (number == 8 || number == 9) return number;
    return 0;
}

ReadLine ReadRecordLine(std::string_view line)
{
    if (line.starts_with('\'')) return ReadAnswerLine(line);
    if (line.starts_with(LevelPrefix)) return ReadLevelLine(line);
    // The name must have at least one character, so "ミルテ ''" is Other.
    if (line.starts_with(HeaderPrefix) && line.size() > HeaderPrefix.size() + 1 && line.ends_with('\'')) {
        ReadLine read;
        read.Kind = LineKind::Header;
        read.PupilName = line.substr(HeaderPrefix.size(), line.size() - HeaderPrefix.size() - 1);
        return read;
    }
    return ReadLine{};
}

}  // namespace mirute
