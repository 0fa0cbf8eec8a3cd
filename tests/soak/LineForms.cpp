/*
 * Checks that record bytes are in the form the drill writes. `CheckRecordBytes` decodes code page
 * 932, splits the text at CR LF and passes each line to `ReadLineForm`. `ReadLineForm` sorts the
 * line as header, answer, menu or start and fills `LineForm`. On failure `why` names the problem,
 * and `CheckRecordBytes` then appends the offending line. Small helpers check digits, keypad text,
 * decimals and times.
 */
#include "tests/soak/LineForms.h"

#include "records/Cp932.h"
#include "records/RecordPaths.h"
#include "seats/LevelButtons.h"

namespace mirute::soak {
namespace {

bool IsDigits(std::string_view text)
{
    // An empty string is not a number, so an empty field fails.
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// What the keypad and the filtered keyboard can put into an answer box.
bool IsKeypadText(std::string_view text)
{
    // Any run of digits and points passes, including "1..2", because the keypad can type it.
    if (text.empty()) return false;
    for (char c : text)
        if ((c < '0' || c > '9') && c != '.') return false;
    return true;
}

// A decimal number as a problem prints it: digits, at most one point
// between digits.
bool IsDecimal(std::string_view text)
{
    // Only the first point splits the text. "1.2.3" fails since "2.3" is not all digits, and "1."
    // fails because the part after the point is empty.
    const size_t point = text.find('.');
    if (point == std::string_view::npos) return IsDigits(text);
    return IsDigits(text.substr(0, point)) && IsDigits(text.substr(point + 1));
}

bool IsTime(std::string_view t)
{
    if (t.size() != 8 || t[2] != ':' || t[5] != ':') return false;
    if (!IsDigits(t.substr(0, 2)) || !IsDigits(t.substr(3, 2)) || !IsDigits(t.substr(6, 2))) return false;
    // Two-digit strings compare like numbers, so "24" fails against "23" and "60" fails against
    // "59".
    return t.substr(0, 2) <= "23" && t.substr(3, 2) <= "59" && t.substr(6, 2) <= "59";
}

// A start or menu line: the literal, the time, "'".
bool ReadTimed(std::string_view line, std::string_view literal, std::string_view& time)
{
    // The line must be the literal, 8 characters of time and a closing quote, so its length is the
    // literal's plus 9.
    if (!line.starts_with(literal) || line.size() != literal.size() + 9 || line.back() != '\'') return false;
    time = line.substr(literal.size(), 8);
    return IsTime(time);
}

bool ReadAnswer(std::string_view line, LineForm& form, std::string& why)
{
    // '<dividend> ÷ <divisor> = ','<quotient>[･･･<remainder>]',<mark>,<s>,<s>'
    constexpr std::string_view Sign = " ÷ ", Tail = " = ','";
    // The problem must come before the " = ','" that closes it, or the positions below would go
    // wrong.
    const size_t sign = line.find(Sign), tail = line.find(Tail);
    if (sign == std::string_view::npos || tail == std::string_view::npos || sign > tail) {
        why = "answer line without its problem";
        return false;
    }
    // Starting at 1 skips the opening quote; `ReadLineForm` sends only lines that begin with a
    // quote here.
    const std::string_view dividend = line.substr(1, sign - 1);
    const std::string_view divisor = line.substr(sign + Sign.size(), tail - sign - Sign.size());
    if (!IsDecimal(dividend) || !IsDigits(divisor)) {
        why = "answer line with a malformed problem";
        return false;
    }
    form.problem = line.substr(1, tail + 2);   // "<dividend> ÷ <divisor> = ", with its blank
    std::string_view rest = line.substr(tail + Tail.size());

    constexpr std::string_view Right = "',○,", Wrong = "',×,", Dots = "･･･";
    // The right mark is searched first, so the line counts as wrong only when no "',○," appears at
    // all.
    size_t markAt = rest.find(Right);
    form.kind = LineKind::AnswerRight;
    if (markAt == std::string_view::npos) {
        markAt = rest.find(Wrong);
        form.kind = LineKind::AnswerWrong;
    }
    if (markAt == std::string_view::npos) {
        why = "answer line without ○ or ×";
        return false;
    }
    std::string_view typed = rest.substr(0, markAt);
    const size_t dots = typed.find(Dots);
    // With no dots, `substr(0, npos)` takes the whole typed text as the quotient.
    form.quotient = typed.substr(0, dots);
    if (!IsKeypadText(form.quotient)) {
        why = "answer line with a quotient the keypad cannot type";
        return false;
    }
    if (dots != std::string_view::npos) {
        // A remainder may appear only on a right answer.
        if (form.kind == LineKind::AnswerWrong) {
            why = "wrong answer line carries a remainder";
            return false;
        }
        if (!IsKeypadText(typed.substr(dots + Dots.size()))) {
            why = "answer line with a malformed remainder";
            return false;
        }
    }
    const std::string_view mark = form.kind == LineKind::AnswerRight ? Right : Wrong;
    const std::string_view seconds = rest.substr(markAt + mark.size());
    const size_t comma = seconds.find(',');
    // For seconds "4,5'" the comma sits at 1. The second number is then `substr(2, 4-1-2)`, which
    // is "5", leaving the closing quote out.
    if (comma == std::string_view::npos || seconds.empty() || seconds.back() != '\'' ||
        !IsDigits(seconds.substr(0, comma)) || !IsDigits(seconds.substr(comma + 1, seconds.size() - comma - 2))) {
        why = "answer line with malformed seconds";
        return false;
    }
    return true;
}

}  // namespace

bool ReadLineForm(std::string_view line, LineForm& form, std::string& why)
{
    // Clears the form so that fields from an earlier line cannot carry over.
    form = LineForm{};
    constexpr std::string_view HeaderStart = "ミルテ '";
    if (line.starts_with(HeaderStart)) {
        form.kind = LineKind::Header;
        // For "ミルテ 'あ'" the name is "あ". The size check rejects a header with nothing between the
        // quotes.
        const std::string_view name = line.substr(HeaderStart.size(), line.size() - HeaderStart.size() - 1);
        if (line.back() != '\'' || line.size() <= HeaderStart.size() + 1 || !IsUsablePupilName(name)) {
            why = "header line with a malformed name";
            return false;
        }
        return true;
    }
    if (line.starts_with("'")) return ReadAnswer(line, form, why);
    // The menu line is tested before the start literals because its fixed form is a single string.
    if (ReadTimed(line, "レベル01,'メニューへもどる','", form.time)) {
        form.kind = LineKind::Menu;
        return true;
    }
    // Each level button has its own start literal, and the literal that matched is kept in the
    // form.
    for (const LevelButton& b : LevelButtons) {
        if (ReadTimed(line, b.startLiteral, form.time)) {
            form.kind = LineKind::Start;
            form.literal = b.startLiteral;
            return true;
        }
    }
    why = "a line of no form the drill writes";
    return false;
}

bool CheckRecordBytes(std::string_view bytes, std::string& why)
{
    // An empty file counts as well formed.
    if (bytes.empty()) return true;
    const auto text = Cp932ToUtf8(bytes);
    if (!text) {
        why = "bytes that are not code page 932";
        return false;
    }
    std::string_view rest = *text;
    while (!rest.empty()) {
        const size_t end = rest.find("\r\n");
        // Every line, the last included, must end in CR LF. Leftover bytes mean a torn or
        // half-written line.
        if (end == std::string_view::npos) {
            why = "a last line without CR LF (torn or half line)";
            return false;
        }
        const std::string_view line = rest.substr(0, end);
        if (line.find_first_of("\r\n") != std::string_view::npos) {
            why = "a stray CR or LF inside a line";
            return false;
        }
        LineForm form;
        if (!ReadLineForm(line, form, why)) {
            why += ": \"" + std::string(line) + "\"";
            return false;
        }
        // Skips the line and its two-byte CR LF.
        rest.remove_prefix(end + 2);
    }
    return true;
}

}  // namespace mirute::soak
