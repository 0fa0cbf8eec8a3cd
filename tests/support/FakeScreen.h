#pragma once
#include <array>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/SeatScreen.h"
#include "core/SeatState.h"

namespace mirute::test {

// The seats' controls as plain values: which are shown, the texts the
// boxes show, the active answer box and the score text.
class FakeScreen : public SeatScreen {
public:
    explicit FakeScreen(int seatCount = 3) : seats(static_cast<size_t>(seatCount) + 1) {}

    struct Seat {
        // As the window starts: the sign-in panel over the level menu, and
        // the answering controls hidden.
        std::map<SeatControl, bool> visible{
            {SeatControl::SignInPanel, true},      {SeatControl::LevelMenu, true},
            {SeatControl::ResultPicture, false},   {SeatControl::AllRightPicture, false},
            {SeatControl::QuotientBox, false},     {SeatControl::RemainderBox, false},
            {SeatControl::CheckButton, false},     {SeatControl::Keypad, false},
            {SeatControl::ReviewButton, false},
        };
        std::string name;
        int questionCount = 8;
        int focusOnName = 0;
        std::array<std::string, 2> boxes{};
        AnswerBoxId active = AnswerBoxId::Quotient;
        std::string score;

        bool operator==(const Seat&) const = default;
        friend void PrintTo(const Seat& seat, std::ostream* out)
        {
            *out << "boxes \"" << seat.boxes[0] << "\" \"" << seat.boxes[1] << "\", active "
                 << static_cast<int>(seat.active) << ", score \"" << seat.score << "\", shown";
            for (const auto& [control, shown] : seat.visible) *out << ' ' << shown;
        }
    };
    std::vector<Seat> seats;   // entry 0 is never a seat

    Seat& At(int seat) { return seats.at(Index(seat)); }
    const Seat& At(int seat) const { return seats.at(Index(seat)); }

    void SetVisible(int seat, SeatControl control, bool visible) override { At(seat).visible[control] = visible; }
    bool IsVisible(int seat, SeatControl control) const override { return At(seat).visible.at(control); }
    std::string NameText(int seat) const override { return At(seat).name; }
    int ChosenQuestionCount(int seat) const override { return At(seat).questionCount; }
    void FocusNameBox(int seat) override { ++At(seat).focusOnName; }
    void ShowBoxText(int seat, AnswerBoxId box, const std::string& text) override
    {
        At(seat).boxes.at(static_cast<size_t>(box)) = text;
    }
    const std::string& BoxShown(int seat, AnswerBoxId box) const { return At(seat).boxes.at(static_cast<size_t>(box)); }
    void ShowActiveBox(int seat, AnswerBoxId box) override { At(seat).active = box; }
    void SetScoreText(int seat, const std::string& text) override { At(seat).score = text; }

    // The panel the pupil sees over the seat's row: the topmost one shown,
    // in the stacking order of the window, or "board" when none is.
    std::string Seen(int seat) const
    {
        const auto& v = At(seat).visible;
        if (v.at(SeatControl::AllRightPicture)) return "all right";
        if (v.at(SeatControl::ResultPicture)) return "result";
        if (v.at(SeatControl::SignInPanel)) return "sign-in";
        if (v.at(SeatControl::LevelMenu)) return "level menu";
        return "board";
    }

private:
    static size_t Index(int seat)
    {
        if (seat < 1) throw std::out_of_range("no such seat");
        return static_cast<size_t>(seat);
    }
};

}  // namespace mirute::test
