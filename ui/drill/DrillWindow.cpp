/*
 * The drill's main window. It builds a board canvas with a heading, a top strip, decorative
 * pictures and one row of controls per seat, then connects each row's buttons and boxes to the
 * seat handlers, passing the seat's number. It also serves as the Drill's SeatScreen: the drill
 * logic shows and hides a seat's panels, reads its name and question count, and fills its answer
 * boxes and score through calls indexed by seat. Everything is placed in one fixed design of 1024
 * by 740 pixels, which is scaled as a whole and centred in the window on every resize. Quitting,
 * by the button or by the window frame, asks for confirmation once and then ends the application.
 */
#include "ui/drill/DrillWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QShortcut>
#include <algorithm>
#include <cassert>
#include <cmath>

#include "answering/AnswerEntry.h"
#include "answering/CheckAnswer.h"
#include "answering/Review.h"
#include "seats/QuitQuestion.h"
#include "ui/widgets/Accessible.h"
#include "ui/viewer/RecordViewer.h"
#include "seats/LevelButtons.h"
#include "seats/LevelLaunch.h"
#include "seats/RowMenu.h"
#include "seats/SignIn.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/DesignScale.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/ScreenFit.h"
#include "ui/drill/ControlNames.h"

namespace mirute {

namespace {

// The object name of a control the window has once: index 0 of its array.
QString FirstOf(const char* layoutName) { return QString("%1_0").arg(layoutName); }

// The window's design: one picture of this size, shown whole at any size.
constexpr QSize DesignSize(1024, 740);
// The canvas's place in design pixels. LayOut scales this rectangle by the fit factor and shifts
// it by the centring origin.
constexpr QRect CanvasPlace(8, 2, 1009, 709);
// The message boxes' text at the design's size, in points.
constexpr double MessagePoints = 9;

// Binds DesignSize, so callers pass only the room they have.
double FitFactor(const QSize& room) { return mirute::FitFactor(room, DesignSize); }

}  // namespace

// The state is held by reference and must outlive the window. The services are copied into a
// member.
DrillWindow::DrillWindow(ProgramState& state, const Services& services) : state_(state), services_(services)
{
    setObjectName(layout::Window);
    setWindowTitle(QString::fromUtf8("ミルテ(新指導要領５年生) Ver1.2"));
    setWindowIcon(QIcon(QPixmap::fromImage(RenderPicture(":/pictures/icon.svg"))));
    SetBackColor(this, colours::LightGreen);

    // The canvas starts at the design's size. Its real size and scale are set later by LayOut.
    canvas_ = new Canvas(this, CanvasPlace.size(), colours::CanvasYellow, MakeFont(FontFace::Gothic, 24));
    canvas_->setObjectName(layout::BoardCanvas);
    canvas_->move(CanvasPlace.topLeft());

    // Back to front: the labels drawn on the canvas, the problem areas, the
    // top strip and pictures, then each row's panels in stacking order.
    assert(state.SeatCount() == WindowSeatCount);
    // Seats are numbered from 1 and rows_ is indexed by seat - 1. Every seat accessor below relies
    // on this mapping, and rows_.at throws for a seat outside 1..WindowSeatCount.
    for (int s = 1; s <= WindowSeatCount; ++s) rows_[s - 1].seat = s;
    heading_ = MakeLabel(canvas_, FirstOf(layout::Heading), QString::fromUtf8("つぎの問だいをしましょう。"), QRect(8, 4, 368, 37),
                        MakeFont(FontFace::PMincho, 24, true), &colours::LightCyan);
    for (SeatRow& row : rows_) BuildProblemLabel(row, canvas_);
    for (SeatRow& row : rows_) BuildProblemArea(row, canvas_);
    BuildTopStrip();
    for (SeatRow& row : rows_) BuildRightAnswer(row, canvas_);
    for (SeatRow& row : rows_) BuildLevelMenu(row, canvas_);
    for (SeatRow& row : rows_) BuildSignInPanel(row, canvas_);
    for (SeatRow& row : rows_) BuildResultPictures(row, canvas_);
    for (SeatRow& row : rows_) BuildWorkedDivision(row, canvas_);

    // The board view is made only after every row exists, because it is given rows_ as a whole.
    board_ = std::make_unique<BoardView>(*canvas_, rows_);
    // The Drill receives this window as its SeatScreen, so the drill logic reaches the widgets
    // only through the overrides below.
    drill_ = std::make_unique<Drill>(Drill{state_, *this, *board_, services_});
    // Wire runs last: its handlers capture a reference to *drill_, which must already exist.
    for (SeatRow& row : rows_) Wire(row);
    connect(new QShortcut(QKeySequence(Qt::Key_F11), this), &QShortcut::activated, this, [this] { ToggleFullScreen(); });
}

// The message boxes outlive the window. Clearing their font callback, which captures this, and
// their parent leaves them holding no pointer to a destroyed window.
DrillWindow::~DrillWindow()
{
    if (messageBoxes_ != nullptr) {
        messageBoxes_->SetFont(nullptr);
        messageBoxes_->SetParent(nullptr);
    }
}

// The boxes ask for their font through the callback each time, so their text follows the canvas's
// present scale. The destructor undoes both settings.
void DrillWindow::UseMessageBoxes(DialogMessageBoxes& boxes)
{
    messageBoxes_ = &boxes;
    boxes.SetParent(this);
    boxes.SetFont([this] { return MessageFont(); });
}

QFont DrillWindow::MessageFont() const
{
    // At the design's size the application's own font, as the toolkit's
    // boxes have it; scaled with everything else in the window.
    QFont font = MakeFont(FontFace::Default, MessagePoints);
    // Converts the font's pixel size at the design's size into pixels at the canvas's current
    // scale.
    font.setPixelSize(ScaledPixels(font.pixelSize(), canvas_->Scale()));
    return font;
}

// The viewer and quit buttons exist once, directly on the canvas. The three pictures share a
// single spoken description.
void DrillWindow::BuildTopStrip()
{
    viewerButton_ = MakeButton(canvas_, layout::ViewerButton, QString::fromUtf8("学習記録を見る"), QRect(388, 4, 197, 37), colours::Rose,
                            MakeFont(FontFace::PMincho, 15.75, true));
    quitButton_ = MakeButton(canvas_, FirstOf(layout::QuitButton), QString::fromUtf8("終わる"), QRect(860, 4, 137, 37), colours::Rose,
                           MakeFont(FontFace::PMincho, 21.75, true));
    topPicture_ = new PictureBox(canvas_, FirstOf(layout::TopPicture), QRect(804, 52, 173, 190), colours::CanvasYellow, ":/pictures/A.svg");
    middlePicture_ = new PictureBox(canvas_, FirstOf(layout::MiddlePicture), QRect(776, 248, 226, 239), colours::CanvasYellow, ":/pictures/B.svg");
    bottomPicture_ = new PictureBox(canvas_, FirstOf(layout::BottomPicture), QRect(772, 484, 213, 227), colours::CanvasYellow, ":/pictures/C.svg");
    for (PictureBox* picture : {topPicture_, middlePicture_, bottomPicture_}) Describe(picture, QString::fromUtf8("かざりの絵"));
    connect(viewerButton_, &QPushButton::clicked, this, [this] { OpenViewer(); });
    connect(quitButton_, &QPushButton::clicked, this, [this] { Quit(); });
}

// Each handler gets the Drill by reference and the seat number by value. The row reference
// captured for the worked division button stays valid because rows_ is a fixed array member of the
// window. That button is the only one that opens its widget directly instead of going through the
// Drill.
void DrillWindow::Wire(SeatRow& row)
{
    const int s = row.seat;
    Drill& drill = *drill_;
    row.signInPanel->onClick = [&drill, s] { ClickSignInPanel(drill, s); };
    connect(row.startButton, &QPushButton::clicked, this, [&drill, s] { SignIn(drill, s); });
    // b indexes both row.levelButtons and the LevelButtons table, so a button's level and start
    // value come from the entry at its own position.
    for (size_t b = 0; b < LevelButtons.size(); ++b) {
        const LevelButton& button = LevelButtons[b];
        connect(row.levelButtons[b], &QPushButton::clicked, this,
                [&drill, s, &button] { StartLevel(drill, s, button.level, button.startLiteral); });
    }
    // d is both the digit on the key and the digit typed, from 0 to 9.
    for (int d = 0; d < 10; ++d)
        connect(row.digitKeys[d], &QPushButton::clicked, this, [&drill, s, d] { PressDigit(drill, s, d); });
    connect(row.pointKey, &QPushButton::clicked, this, [&drill, s] { PressPoint(drill, s); });
    connect(row.eraseKey, &QPushButton::clicked, this, [&drill, s] { EraseAnswer(drill, s); });
    row.quotientBox->onClick = [&drill, s] { SelectQuotientBox(drill, s); };
    row.remainderBox->onClick = [&drill, s] { SelectRemainderBox(drill, s); };
    // The keyboard's edits go through the same typing as the keypad's keys.
    row.quotientBox->onEdited = [&drill, s](const QString& text) {
        TypeIntoBox(drill, s, AnswerBoxId::Quotient, text.toStdString());
    };
    row.remainderBox->onEdited = [&drill, s](const QString& text) {
        TypeIntoBox(drill, s, AnswerBoxId::Remainder, text.toStdString());
    };
    connect(row.recallButton, &QPushButton::clicked, this, [&drill, s] { RecallAnswer(drill, s); });
    connect(row.checkButton, &QPushButton::clicked, this, [&drill, s] { CheckAnswer(drill, s); });
    connect(row.menuButton, &QPushButton::clicked, this, [&drill, s] { RowMenu(drill, s); });
    connect(row.resultMenuButton, &QPushButton::clicked, this, [&drill, s] { CloseResultPicture(drill, s); });
    connect(row.allRightMenuButton, &QPushButton::clicked, this, [&drill, s] { CloseAllRightPicture(drill, s); });
    connect(row.reviewButton, &QPushButton::clicked, this, [&drill, s] { StartReview(drill, s); });
    connect(row.workedDivisionButton, &QPushButton::clicked, this, [&row] { row.workedDivisionPanel->Open(); });
}

// The margins are null until the window manager has framed the window.
QMargins DrillWindow::FrameMargins() const
{
    return WindowFrame(*this);
}

// frameSeen_ records whether the margins were known at this call. If they were not, moveEvent
// places the window again once they appear.
void DrillWindow::PlaceOnScreen()
{
    // The frame is known only once the window is shown, on some systems
    // only once the window manager has framed it.
    frameSeen_ = !FrameMargins().isNull();
    FitDesignToScreen(*this, *screen(), DesignSize);
}

// The origin centres the scaled design. For example, at a factor of 1.0 in a 1124 by 740 window,
// the origin is (50, 0), so the canvas's place shifts 50 pixels right and leaves equal margins on
// both sides.
void DrillWindow::LayOut()
{
    // The design whole, as large as the window holds it, in the middle; the
    // margins show the window's own colour.
    const double factor = FitFactor(size());
    const QPoint origin(int(std::lround((width() - DesignSize.width() * factor) / 2)),
                        int(std::lround((height() - DesignSize.height() * factor) / 2)));
    canvas_->setGeometry(ScaledRect(CanvasPlace, factor).translated(origin));
    // The canvas is given the same factor its place was scaled by.
    canvas_->SetScale(factor);
}

// LayOut runs first so the canvas's scale is current before the panels move. The four panels of a
// row share one design place, (8, PanelTop), and the Drill keeps all but one of them hidden.
void DrillWindow::PlacePanels()
{
    LayOut();
    for (SeatRow& row : rows_) {
        for (QWidget* panel : {static_cast<QWidget*>(row.levelMenu), static_cast<QWidget*>(row.resultPicture),
                               static_cast<QWidget*>(row.signInPanel), static_cast<QWidget*>(row.allRightPicture)})
            canvas_->MoveChild(panel, QPoint(8, PanelTop(row.seat)));
    }
}

void DrillWindow::ToggleFullScreen()
{
    if (isFullScreen()) showNormal();
    else showFullScreen();
}

// The viewer is created on first use and then kept, so later opens reuse it. Viewer() returns null
// until then.
void DrillWindow::OpenViewer()
{
    if (!viewer_) viewer_ = std::make_unique<RecordViewer>(state_, this);
    viewer_->Open();
}

// A settings read is applied only when it differs from the settings already in the state, so an
// unchanged re-read leaves the seats alone. Calling this again replaces the previous watch.
void DrillWindow::UseSettingsFiles(const TeacherSettingsFiles& files)
{
    settingsWatch_ = std::make_unique<SettingsFilesWatch>(files, [this](const TeacherSettings& read) {
        if (read != state_.Settings) ApplyTeacherSettings(*drill_, read);
    });
}

// Does nothing until UseSettingsFiles has been called.
void DrillWindow::FollowSettingsFiles()
{
    if (settingsWatch_) settingsWatch_->Follow();
}

// quitting_ is set before close(), so closeEvent accepts without asking the question a second
// time.
void DrillWindow::Quit()
{
    if (!ConfirmQuit(services_.messages)) return;
    quitting_ = true;
    close();
    QApplication::quit();
}

// The first placement may have happened before the window had a frame.
void DrillWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    PlaceOnScreen();   // again, now that the frame may be known
}

// Placing again happens only while no frame has been seen yet. It is skipped in full screen or
// maximized, where placing would undo that state. Once PlaceOnScreen sees the margins it sets
// frameSeen_, so later moves are left alone.
void DrillWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // A window manager that frames the window after it is shown moves it.
    if (!frameSeen_ && isVisible() && !isFullScreen() && !isMaximized() && !FrameMargins().isNull())
        PlaceOnScreen();
}

// Every resize, including full-screen toggles, scales and centres the design again.
void DrillWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayOut();
}

// An accepted close also quits the application, so other windows such as the record viewer go too.
// A refusal ignores the event and the window stays open.
void DrillWindow::closeEvent(QCloseEvent* event)
{
    // Closing through the frame asks the same question as the quit button.
    if (quitting_ || ConfirmQuit(services_.messages)) {
        quitting_ = true;
        event->accept();
        QApplication::quit();
    } else {
        event->ignore();
    }
}

// Maps a seat and a role to the row's widget. It covers only the roles the Drill shows, hides or
// tests.
QWidget* DrillWindow::Control(int seat, SeatControl control) const
{
    const SeatRow& row = rows_.at(seat - 1);
    switch (control) {
    case SeatControl::SignInPanel: return row.signInPanel;
    case SeatControl::LevelMenu: return row.levelMenu;
    case SeatControl::ResultPicture: return row.resultPicture;
    case SeatControl::AllRightPicture: return row.allRightPicture;
    case SeatControl::QuotientBox: return row.quotientBox;
    case SeatControl::RemainderBox: return row.remainderBox;
    case SeatControl::CheckButton: return row.checkButton;
    case SeatControl::Keypad: return row.keypad;
    case SeatControl::ReviewButton: return row.reviewButton;
    }
    return nullptr;
}

void DrillWindow::SetVisible(int seat, SeatControl control, bool visible)
{
    Control(seat, control)->setVisible(visible);
}

bool DrillWindow::IsVisible(int seat, SeatControl control) const
{
    // isHidden reports the control's own flag. A control therefore counts as shown even while its
    // panel or the window is hidden, or not yet shown.
    return !Control(seat, control)->isHidden();
}

std::string DrillWindow::NameText(int seat) const
{
    return rows_.at(seat - 1).nameBox->text().toStdString();
}

// Ten is the fallback when neither five nor eight is checked. The rows start with eight checked.
int DrillWindow::ChosenQuestionCount(int seat) const
{
    const SeatRow& row = rows_.at(seat - 1);
    if (row.fiveQuestions->isChecked()) return 5;
    if (row.eightQuestions->isChecked()) return 8;
    return 10;
}

void DrillWindow::FocusNameBox(int seat)
{
    rows_.at(seat - 1).nameBox->setFocus(Qt::MouseFocusReason);
}

// AnswerBoxId::Quotient selects the quotient box; any other value selects the remainder box.
void DrillWindow::ShowBoxText(int seat, AnswerBoxId box, const std::string& text)
{
    SeatRow& row = rows_.at(seat - 1);
    (box == AnswerBoxId::Quotient ? row.quotientBox : row.remainderBox)->Show(QString::fromStdString(text));
}

void DrillWindow::ShowActiveBox(int seat, AnswerBoxId box)
{
    // Forwards to the free function for the seat's row.
    mirute::ShowActiveBox(rows_.at(seat - 1), box);
}

void DrillWindow::SetScoreText(int seat, const std::string& text)
{
    // ShowScore also shrinks the score's font to fit and updates the spoken descriptions.
    ShowScore(rows_.at(seat - 1), *canvas_, QString::fromStdString(text));
}

}  // namespace mirute
