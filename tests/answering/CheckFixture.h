#pragma once
#include <charconv>
#include <string>
#include <vector>

#include "answering/CheckAnswer.h"
#include "tests/ui/GuiFixture.h"

namespace mirute::test {

// Level buttons in the order of the level menu.
enum LevelButtonIndex { Level1 = 0, Level3 = 2, Level4 = 3, Level5 = 4, Level9 = 7, Level10 = 8 };

// The main window with the helpers a check needs.
class CheckTest : public GuiTest {
protected:
    SeatState& Seat(int seat) { return form->State().Seat(seat); }
    int Question(int seat) { return Seat(seat).QuestionNumber(); }
    float MarkOf(int seat, int q) { return Seat(seat).Slots[SlotIndex::QuestionMark(q)]; }
    float TriesOf(int seat, int q) { return Seat(seat).Slots[SlotIndex::TryCount(q)]; }
    std::vector<std::string> FileLines(int seat) { return Lines(Seat(seat).RecordPath); }
    std::string Quotient(int seat) { return form->BoxText(seat, AnswerBoxId::Quotient); }
    std::string Remainder(int seat) { return form->BoxText(seat, AnswerBoxId::Remainder); }

    void Check(int seat) { Click(form->Row(seat).Command5); }

    void Answer(int seat, const std::string& quotient, const std::string& remainder)
    {
        Type(seat, quotient);
        if (!remainder.empty()) {
            Click(form->Row(seat).Text3);
            Type(seat, remainder);
        }
        Check(seat);
    }

    // The shortest text of a stored answer ("1.2" for 12/10f); empty for a
    // remainder of 0.
    static std::string TextOf(float value, bool emptyForZero)
    {
        if (emptyForZero && value == 0.0f) return "";
        char text[32];
        auto end = std::to_chars(text, text + sizeof text, value).ptr;
        return std::string(text, end);
    }

    std::string RightQuotient(int seat)
    {
        return TextOf(Seat(seat).Slots[SlotIndex::Quotient(Question(seat))], false);
    }
    std::string RightRemainder(int seat)
    {
        return TextOf(Seat(seat).Slots[SlotIndex::Remainder(Question(seat))], true);
    }

    void AnswerRight(int seat) { Answer(seat, RightQuotient(seat), RightRemainder(seat)); }
    // No level used here has a quotient of 1.
    void AnswerWrong(int seat) { Answer(seat, "1", ""); }

    // Scripts the random numbers so the level's first problem is a / scale
    // divided by b; see the level rules in the problem tests.
    void Script(std::initializer_list<double> numbers) { random.script.assign(numbers); }
};

}  // namespace mirute::test
