#pragma once
#include <string>

#include "core/SeatState.h"

namespace mirute {

// The controls of the seats' rows, as the drill sees them.
enum class SeatControl {
    SignInPanel,
    LevelMenu,
    ResultPicture,
    AllRightPicture,   // all questions right at the first try
    QuotientBox,
    RemainderBox,
    CheckButton,
    Keypad,
    ReviewButton,      // "まちがいなおし", on the result picture
};

class SeatScreen {
public:
    virtual ~SeatScreen() = default;
    virtual void SetVisible(int seat, SeatControl control, bool visible) = 0;
    virtual bool IsVisible(int seat, SeatControl control) const = 0;

    virtual std::string NameText(int seat) const = 0;
    virtual int ChosenQuestionCount(int seat) const = 0;   // 5, 8 or 10
    virtual void FocusNameBox(int seat) = 0;

    // Shows what the seat holds as typed in one answer box; the box never
    // keeps a text of its own.
    virtual void ShowBoxText(int seat, AnswerBoxId box, const std::string& text) = 0;
    // Shows one answer box as the active one (the other as not).
    virtual void ShowActiveBox(int seat, AnswerBoxId box) = 0;

    virtual void SetScoreText(int seat, const std::string& text) = 0;
};

}  // namespace mirute
