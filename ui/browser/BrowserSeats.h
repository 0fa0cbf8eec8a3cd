#pragma once
#include <QJsonObject>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/Board.h"
#include "core/MessageBoxes.h"
#include "core/SeatScreen.h"

namespace mirute {

// What one pupil's page shows, kept by the server: the page draws it and
// keeps nothing of its own.
struct BrowserSeatView {
    std::array<bool, 9> visible{};   // by SeatControl
    // The sign-in the page sent, read by the drill as the desktop reads its
    // name box and option buttons.
    std::string name;
    int questionCount = 5;
    std::string header;
    std::string instruction;
    int instructionPoints = 18;
    std::string expression;
    std::string quotient, remainder;
    AnswerBoxId active = AnswerBoxId::Quotient;
    std::optional<std::string> rightAnswer;
    std::optional<GeneratedProblem> rightAnswerProblem;
    std::string score;
};

// The screen and board of every seat served to a browser. What the drill
// shows is kept per seat and turned into the page's view; marks and
// message boxes wait in the seat's outbox until the server sends them.
class BrowserSeats : public SeatScreen, public Board {
public:
    explicit BrowserSeats(int seatCount);

    BrowserSeatView& View(int seat) { return views_.at(static_cast<size_t>(seat - 1)); }
    const BrowserSeatView& View(int seat) const { return views_.at(static_cast<size_t>(seat - 1)); }
    // A seat given to a new page starts as the desktop's row does: the
    // sign-in panel over the level menu.
    void ResetSeat(int seat);

    // The page's view of a seat, as JSON.
    QJsonObject ViewJson(int seat) const;
    // Marks and messages since the last call, oldest first.
    std::vector<QJsonObject> TakeOutbox(int seat);
    // Marks and messages taken but not delivered go back before any newer.
    void PutBack(int seat, const std::vector<QJsonObject>& events);
    void Inform(int seat, const std::string& text);

    // SeatScreen
    void SetVisible(int seat, SeatControl control, bool visible) override;
    bool IsVisible(int seat, SeatControl control) const override;
    std::string NameText(int seat) const override;
    int ChosenQuestionCount(int seat) const override;
    void FocusNameBox(int) override {}
    void ShowBoxText(int seat, AnswerBoxId box, const std::string& text) override;
    void ShowActiveBox(int seat, AnswerBoxId box) override;
    void SetScoreText(int seat, const std::string& text) override;

    // Board
    void ClearSeatRow(int seat) override;
    void DrawSeatHeader(int seat, const std::string& header) override;
    void DrawProblem(int seat, const std::string& instruction, int instructionPoints,
                     const std::string& expression) override;
    void ShowMark(int seat, const std::string& mark) override;
    void EraseMark(int) override {}
    void ShowRightAnswer(int seat, const std::string& answer, const GeneratedProblem& problem) override;
    void ClearRightAnswer(int seat) override;

private:
    std::vector<BrowserSeatView> views_;
    std::vector<std::vector<QJsonObject>> outboxes_;
};

// The message boxes of one seat's page: a message waits in its outbox; a
// question (asked only by the desktop's quit button) is never put to a page.
class SeatMessageBoxes : public MessageBoxes {
public:
    SeatMessageBoxes(BrowserSeats& seats, int seat) : seats_(seats), seat_(seat) {}
    void Inform(const std::string& text) override { seats_.Inform(seat_, text); }
    bool AskYesNo(const std::string&) override { return false; }

private:
    BrowserSeats& seats_;
    int seat_;
};

}  // namespace mirute
