/*
 * Handles typed input for a seat's two answer boxes, the quotient and the remainder. Every change
 * goes through StoreTyped, which writes the seat's text and then shows that same text, so the seat
 * and the screen always agree. Keypad presses append to the active box, while erase and recall
 * replace both boxes. Keyboard text is first cut down to what the keypad could have typed.
 */
#include "answering/AnswerEntry.h"

namespace mirute {

namespace {

// Every change of a typed answer ends here: the seat holds it, the screen
// shows it.
void StoreTyped(Drill& drill, int seat, AnswerBoxId box, std::string text)
{
    std::string& typed = drill.state.Seat(seat).Typed(box);
    typed = std::move(text);
    // Shows the stored string, because `text` has already been moved from at this point.
    drill.screen.ShowBoxText(seat, box, typed);
}

void AppendToActiveBox(Drill& drill, int seat, char c)
{
    const SeatState& s = drill.state.Seat(seat);
    // The new text is built before StoreTyped overwrites the box: an active box holding "12" plus
    // '3' becomes "123".
    StoreTyped(drill, seat, s.ActiveBox, s.Typed(s.ActiveBox) + c);
}

}  // namespace

void PressDigit(Drill& drill, int seat, int digit)
{
    // A value outside 0..9 is dropped, and nothing is stored or shown.
    if (digit < 0 || digit > 9) return;
    AppendToActiveBox(drill, seat, static_cast<char>('0' + digit));
}

void PressPoint(Drill& drill, int seat)
{
    AppendToActiveBox(drill, seat, '.');
}

void EraseAnswer(Drill& drill, int seat)
{
    StoreTyped(drill, seat, AnswerBoxId::Quotient, "");
    StoreTyped(drill, seat, AnswerBoxId::Remainder, "");
}

void SelectQuotientBox(Drill& drill, int seat)
{
    drill.state.Seat(seat).ActiveBox = AnswerBoxId::Quotient;
    drill.screen.ShowActiveBox(seat, AnswerBoxId::Quotient);
}

void SelectRemainderBox(Drill& drill, int seat)
{
    drill.state.Seat(seat).ActiveBox = AnswerBoxId::Remainder;
    drill.screen.ShowActiveBox(seat, AnswerBoxId::Remainder);
}

void RecallAnswer(Drill& drill, int seat)
{
    const SeatState& s = drill.state.Seat(seat);
    // Brings back the texts that CountTry saved at the last recorded check; the active box stays
    // as it is.
    StoreTyped(drill, seat, AnswerBoxId::Quotient, s.PrevQuotientText);
    StoreTyped(drill, seat, AnswerBoxId::Remainder, s.PrevRemainderText);
}

std::string KeypadCharactersOnly(std::string_view utf8)
{
    // Fullwidth "０".."９" are EF BC 90..99 in UTF-8, "．" is EF BC 8E. The
    // bytes of any other character never read as one of these.
    std::string kept;
    for (size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if ((c >= '0' && c <= '9') || c == '.') {
            kept += static_cast<char>(c);
        } else if (c == 0xEF && i + 2 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) == 0xBC) {
            const auto last = static_cast<unsigned char>(utf8[i + 2]);
            if (last >= 0x90 && last <= 0x99) kept += static_cast<char>('0' + (last - 0x90));
            else if (last == 0x8E) kept += '.';
            else continue;
            // Skips the two bytes just consumed; for example, EF BC 91 EF BC 92 gives "12".
            i += 2;
        }
    }
    return kept;
}

void TypeIntoBox(Drill& drill, int seat, AnswerBoxId box, std::string_view utf8)
{
    // The active box is left unchanged; only `box` gets the filtered text.
    StoreTyped(drill, seat, box, KeypadCharactersOnly(utf8));
}

}  // namespace mirute
