#pragma once
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <memory>

#include "core/SeatScreen.h"
#include "core/Services.h"
#include "seats/Drill.h"
#include "ui/drill/BoardView.h"
#include "ui/drill/Canvas.h"
#include "ui/widgets/Controls.h"
#include "ui/drill/SeatRow.h"
#include "ui/platform/SystemServices.h"
#include "ui/platform/TeacherSettingsFile.h"

namespace mirute {

class RecordViewer;

// The main window: the board canvas, the top strip, the pictures and the
// three seat rows, wired to the seat handlers.
class DrillWindow : public QWidget, public SeatScreen {
public:
    // The state has one seat per row: WindowSeatCount.
    DrillWindow(ProgramState& state, const Services& services);
    ~DrillWindow() override;

    ProgramState& State() { return state_; }
    Drill& DrillContext() { return *drill_; }
    Canvas* BoardCanvas() { return canvas_; }
    SeatRow& Row(int seat) { return rows_.at(seat - 1); }
    QPushButton* ViewerButton() { return viewerButton_; }
    QPushButton* QuitButton() { return quitButton_; }

    // The largest size the screen's free area holds, frame included, at its
    // top-left.
    void PlaceOnScreen();
    // Puts each seat's four panels at left 8 and the top of its row.
    void PlacePanels();
    // Full screen on and off (F11).
    void ToggleFullScreen();

    // The teacher's settings files, which the teacher's window writes: every
    // seat follows a change to them within a second.
    void UseSettingsFiles(const TeacherSettingsFiles& files);
    // Reads the settings files again and applies what changed.
    void FollowSettingsFiles();
    // The record viewer, once opened.
    RecordViewer* Viewer() const { return viewer_.get(); }
    // The message boxes shown over this window, at its scale: their text
    // keeps its size to the window's whatever the screen. Until this window
    // goes.
    void UseMessageBoxes(DialogMessageBoxes& boxes);
    // The boxes' font at the window's present scale.
    QFont MessageFont() const;

    // SeatScreen
    void SetVisible(int seat, SeatControl control, bool visible) override;
    bool IsVisible(int seat, SeatControl control) const override;
    std::string NameText(int seat) const override;
    int ChosenQuestionCount(int seat) const override;
    void FocusNameBox(int seat) override;
    void ShowBoxText(int seat, AnswerBoxId box, const std::string& text) override;
    void ShowActiveBox(int seat, AnswerBoxId box) override;
    void SetScoreText(int seat, const std::string& text) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildTopStrip();
    void LayOut();
    QMargins FrameMargins() const;
    void Wire(SeatRow& row);
    void OpenViewer();
    void Quit();
    QWidget* Control(int seat, SeatControl control) const;

    ProgramState& state_;
    Services services_;
    Canvas* canvas_ = nullptr;
    std::array<SeatRow, WindowSeatCount> rows_;
    QLabel* heading_ = nullptr;
    QPushButton* viewerButton_ = nullptr;
    QPushButton* quitButton_ = nullptr;
    PictureBox* topPicture_ = nullptr;
    PictureBox* middlePicture_ = nullptr;
    PictureBox* bottomPicture_ = nullptr;
    std::unique_ptr<BoardView> board_;
    std::unique_ptr<Drill> drill_;
    std::unique_ptr<RecordViewer> viewer_;
    std::unique_ptr<SettingsFilesWatch> settingsWatch_;
    DialogMessageBoxes* messageBoxes_ = nullptr;
    bool quitting_ = false;
    bool frameSeen_ = false;
};

}  // namespace mirute
