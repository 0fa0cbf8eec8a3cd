/*
 * Declares the main window. It is a Qt widget that is also the SeatScreen through which the seat
 * handlers show their changes. It owns the board view, the Drill context and the viewer window,
 * and holds plain pointers to its child widgets, which stay null until they are built.
 */
#pragma once
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <memory>

#include "app/BoardView.h"
#include "app/SeatRow.h"
#include "app/Services.h"
#include "seats/Drill.h"
#include "seats/SeatScreen.h"
#include "ui/Canvas.h"
#include "ui/Controls.h"

namespace mirute {

// Forward declaration only; the destructor is declared out of line so that unique_ptr<Form2> is
// destroyed where Form2 is complete.
class Form2;

// The main window: the board canvas, the top strip, the pictures and the
// three seat rows, wired to the seat handlers.
class Form1 : public QWidget, public SeatScreen {
public:
    Form1(ProgramState& state, const Services& services);
    ~Form1() override;

    ProgramState& State() { return state_; }
    Drill& DrillContext() { return *drill_; }
    Canvas* Picture1() { return canvas_; }
    // Seats count from 1; at() throws std::out_of_range for a seat outside 1..SeatCount.
    SeatRow& Row(int seat) { return rows_.at(seat - 1); }
    // Index 0..29; at() throws outside that range.
    QPushButton* Command6(int index) { return command6_.at(index); }
    QPushButton* Command20() { return command20_; }
    QPushButton* Command8() { return command8_; }
    Form2* Viewer() { return form2_.get(); }

    // Outer size 1024 x 740 at the top-left of the screen.
    void PlaceOnScreen();
    // Puts each seat's four panels at left 8 and the top of its row.
    void PlacePanels();

    // SeatScreen
    void SetVisible(int seat, SeatControl control, bool visible) override;
    bool IsVisible(int seat, SeatControl control) const override;
    std::string NameText(int seat) const override;
    int ChosenQuestionCount(int seat) const override;
    void FocusNameBox(int seat) override;
    std::string BoxText(int seat, AnswerBoxId box) const override;
    void SetBoxText(int seat, AnswerBoxId box, const std::string& text) override;
    void SetBoxColor(int seat, AnswerBoxId box, Rgb color) override;
    void SetScoreText(int seat, const std::string& text) override;
    void ShowMark(int seat, const std::string& mark) override;
    void EraseMark(int seat) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildTopStrip();
    void Wire(SeatRow& row);
    void OpenViewer();
    void Quit();
    // Maps a seat and a SeatControl to its widget for SetVisible and IsVisible.
    QWidget* Control(int seat, SeatControl control) const;

    ProgramState& state_;
    Services services_;
    Canvas* canvas_ = nullptr;
    std::array<SeatRow, SeatCount> rows_;
    std::array<QPushButton*, 30> command6_{};
    QLabel* label1_ = nullptr;
    QPushButton* command20_ = nullptr;
    QPushButton* command8_ = nullptr;
    PictureBox* picture2_ = nullptr;
    PictureBox* picture3_ = nullptr;
    PictureBox* picture4_ = nullptr;
    // The board view draws through canvas_ and rows_, which live alongside it in this window.
    std::unique_ptr<BoardView> board_;
    std::unique_ptr<Drill> drill_;
    std::unique_ptr<Form2> form2_;
    bool quitting_ = false;
};

}  // namespace mirute
