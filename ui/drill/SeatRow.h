#pragma once
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "core/SeatScreen.h"
#include "ui/drill/Canvas.h"
#include "ui/drill/AnswerBox.h"
#include "ui/widgets/Controls.h"
#include "ui/drill/WorkedDivisionPanel.h"

namespace mirute {

// The controls of one seat's row: the problem area on the canvas and the
// four stacked panels over it, named by role (ControlNames.h gives each
// its name in the layout, where it is member seat - 1 of its array).
struct SeatRow {
    int seat = 0;

    // Problem area, children of the canvas.
    QLabel* remainderLabel = nullptr;
    AnswerBox* quotientBox = nullptr;
    AnswerBox* remainderBox = nullptr;
    Panel* keypad = nullptr;
    std::array<QPushButton*, 10> digitKeys{};   // by digit
    QPushButton* pointKey = nullptr;
    QPushButton* eraseKey = nullptr;
    QPushButton* checkButton = nullptr;
    QPushButton* recallButton = nullptr;
    QPushButton* menuButton = nullptr;
    // Where the mark is drawn: nothing to see, it gives the mark to a
    // screen reader.
    QLabel* mark = nullptr;

    // The right answer after a third miss, beside the row's panel over the
    // picture at the right of the board, and under it "やりかた", which opens
    // the worked division over the row.
    QLabel* rightAnswerLabel = nullptr;
    QPushButton* workedDivisionButton = nullptr;
    WorkedDivisionPanel* workedDivisionPanel = nullptr;

    // Level menu.
    Panel* levelMenu = nullptr;
    std::array<QPushButton*, 9> levelButtons{};   // in the order of LevelButtons

    // Sign-in panel.
    Panel* signInPanel = nullptr;
    QLabel* signInPrompt = nullptr;
    QLineEdit* nameBox = nullptr;
    QGroupBox* questionCountFrame = nullptr;
    QRadioButton* fiveQuestions = nullptr;
    QRadioButton* eightQuestions = nullptr;
    QRadioButton* tenQuestions = nullptr;
    QPushButton* startButton = nullptr;

    // Result pictures.
    PictureBox* resultPicture = nullptr;
    QLabel* scoreLabel = nullptr;
    QPushButton* resultMenuButton = nullptr;
    QPushButton* reviewButton = nullptr;   // "まちがいなおし", left of the menu button
    PictureBox* allRightPicture = nullptr;
    QPushButton* allRightMenuButton = nullptr;
};

// The window seats three pupils, one row each.
constexpr int WindowSeatCount = 3;

// Row s begins 220 pixels below row s - 1.
constexpr int RowTop(int seat) { return (seat - 1) * 220; }
constexpr int PanelTop(int seat) { return 48 + RowTop(seat); }

// The worked division over a seat's row: the whole 220 pixels of the row,
// so the written division has all the height there is; the panels of two
// rows meet without overlapping.
constexpr QRect WorkedPanelPlace(int seat) { return {8, RowTop(seat) + 44, 761, 220}; }

// The mark's place on the board: left of the problem line.
constexpr int MarkX = 65;

// The review button on the result picture ends 6 pixels before the menu
// button at 572.
constexpr int ReviewButtonLeft = 406;

// The index among the digit keys of the key that carries digit d in a seat.
constexpr int DigitKeyIndex(int seat, int digit) { return seat == 1 ? digit : seat * 10 - 1 - digit; }

// The active answer box in pink, the other in white.
void ShowActiveBox(SeatRow& row, AnswerBoxId box);

// The score text of the result picture. The label widens to show every
// mark; where that would reach the review button, its font gets smaller.
void ShowScore(SeatRow& row, Canvas& canvas, const QString& text);

// Built in back-to-front order, so later builders stack above earlier ones.
void BuildProblemLabel(SeatRow& row, Canvas* canvas);
void BuildProblemArea(SeatRow& row, Canvas* canvas);
void BuildRightAnswer(SeatRow& row, Canvas* canvas);   // above the pictures at the right
void BuildLevelMenu(SeatRow& row, Canvas* canvas);
void BuildSignInPanel(SeatRow& row, Canvas* canvas);
void BuildResultPictures(SeatRow& row, Canvas* canvas);
void BuildWorkedDivision(SeatRow& row, Canvas* canvas);   // above everything in the row

}  // namespace mirute
