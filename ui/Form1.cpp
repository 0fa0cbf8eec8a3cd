/*
 * Builds the main drill window: a canvas placed in a fixed 1024 x 740 design holds the top strip,
 * the pictures and one row of controls per seat. The whole design is scaled to fit the window and
 * centred in it. Each row's buttons call free drill functions with the seat number, and the
 * accessors at the end let other code reach a row's widgets by seat number. The window also checks
 * two teacher settings files each second and applies any change, and it asks before quitting
 * however it is closed.
 */
#include "ui/Form1.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QTimer>
#include <QCloseEvent>
#include <QScreen>
#include <QShortcut>
#include <algorithm>
#include <cmath>
#include <iostream>

#include "answering/AnswerEntry.h"
#include "answering/CheckAnswer.h"
#include "answering/Review.h"
#include "seats/QuitQuestion.h"
#include "ui/Accessible.h"
#include "ui/viewer/Form2.h"
#include "seats/LevelButtons.h"
#include "seats/LevelLaunch.h"
#include "seats/RowMenu.h"
#include "seats/SignIn.h"
#include "ui/Colours.h"
#include "ui/DesignScale.h"
#include "ui/Fonts.h"

namespace mirute {

namespace {

// The window's design: one picture of this size, shown whole at any size.
constexpr QSize DesignSize(1024, 740);
// The canvas's place in design coordinates; LayOut scales it and shifts it by the centring offset.
constexpr QRect CanvasPlace(8, 2, 1009, 709);

double FitFactor(const QSize& room) { return mirute::FitFactor(room, DesignSize); }

}  // namespace

Form1::Form1(ProgramState& state, const Services& services) : state_(state), services_(services)
{
    setObjectName("Form1");
    setWindowTitle(QString::fromUtf8("ミルテ(新指導要領５年生) Ver1.2"));
    setWindowIcon(QIcon(QPixmap::fromImage(RenderPicture(":/pictures/icon.svg"))));
    SetBackColor(this, colours::LightGreen);

    canvas_ = new Canvas(this, CanvasPlace.size(), colours::CanvasYellow, MakeFont(FontFace::Gothic, 24));
    canvas_->setObjectName("Picture1");
    canvas_->move(CanvasPlace.topLeft());

    // Back to front: the labels drawn on the canvas, the problem areas, the
    // top strip and pictures, then each row's panels in stacking order.
    for (int s = 1; s <= SeatCount; ++s) rows_[s - 1].seat = s;
    label1_ = MakeLabel(canvas_, "Label1_0", QString::fromUtf8("つぎの問だいをしましょう。"), QRect(8, 4, 368, 37),
                        MakeFont(FontFace::PMincho, 24, true), &colours::LightCyan);
    // Each kind of part is built for every row before the next kind, so later siblings stack above
    // earlier ones: every row's level menu lies over every row's problem area, not only its own
    // row's.
    for (SeatRow& row : rows_) BuildProblemLabel(row, canvas_);
    for (SeatRow& row : rows_) BuildProblemArea(row, canvas_);
    BuildTopStrip();
    for (SeatRow& row : rows_) BuildRightAnswer(row, canvas_);
    for (SeatRow& row : rows_) BuildLevelMenu(row, canvas_);
    for (SeatRow& row : rows_) BuildSignInPanel(row, canvas_);
    for (SeatRow& row : rows_) BuildResultPictures(row, canvas_);
    for (SeatRow& row : rows_) BuildWorkedDivision(row, canvas_);

    // board_ has to exist before drill_, which is given a reference to it, and drill_ before Wire,
    // whose lambdas capture the Drill by reference; both are held in unique_ptrs, so those
    // references stay valid for the form's life.
    board_ = std::make_unique<BoardView>(*canvas_, rows_);
    drill_ = std::make_unique<Drill>(Drill{state_, *this, *board_, services_});
    for (SeatRow& row : rows_) Wire(row);
    // F11 switches between full screen and the normal window.
    connect(new QShortcut(QKeySequence(Qt::Key_F11), this), &QShortcut::activated, this, [this] { ToggleFullScreen(); });
}

Form1::~Form1() = default;

void Form1::BuildTopStrip()
{
    command20_ = MakeButton(canvas_, "Command20", QString::fromUtf8("学習記録を見る"), QRect(388, 4, 197, 37), colours::Rose,
                            MakeFont(FontFace::PMincho, 15.75, true));
    command8_ = MakeButton(canvas_, "Command8_0", QString::fromUtf8("終わる"), QRect(860, 4, 137, 37), colours::Rose,
                           MakeFont(FontFace::PMincho, 21.75, true));
    picture2_ = new PictureBox(canvas_, "Picture2_0", QRect(804, 52, 173, 190), colours::CanvasYellow, ":/pictures/A.svg");
    picture3_ = new PictureBox(canvas_, "Picture3_0", QRect(776, 248, 226, 239), colours::CanvasYellow, ":/pictures/B.svg");
    picture4_ = new PictureBox(canvas_, "Picture4_0", QRect(772, 484, 213, 227), colours::CanvasYellow, ":/pictures/C.svg");
    for (PictureBox* picture : {picture2_, picture3_, picture4_}) Describe(picture, QString::fromUtf8("かざりの絵"));
    connect(command20_, &QPushButton::clicked, this, [this] { OpenViewer(); });
    connect(command8_, &QPushButton::clicked, this, [this] { Quit(); });
}

void Form1::Wire(SeatRow& row)
{
    const int s = row.seat;
    Drill& drill = *drill_;
    // The lambdas capture the seat number, not the row, and the drill functions are handed only
    // that number.
    row.Picture8->onClick = [&drill, s] { ClickSignInPanel(drill, s); };
    connect(row.Command19, &QPushButton::clicked, this, [&drill, s] { SignIn(drill, s); });
    for (size_t b = 0; b < LevelButtons.size(); ++b) {
        // button refers into LevelButtons rather than to a copy, and the lambda reads its level
        // and start text when clicked.
        const LevelButton& button = LevelButtons[b];
        connect(row.levelButtons[b], &QPushButton::clicked, this,
                [&drill, s, &button] { StartLevel(drill, s, button.level, button.startLiteral); });
    }
    for (int d = 0; d < 10; ++d)
        connect(row.digitKeys[d], &QPushButton::clicked, this, [&drill, s, d] { PressDigit(drill, s, d); });
    connect(row.Command11, &QPushButton::clicked, this, [&drill, s] { PressPoint(drill, s); });
    connect(row.Command7, &QPushButton::clicked, this, [&drill, s] { EraseAnswer(drill, s); });
    row.Text1->onClick = [&drill, s] { SelectQuotientBox(drill, s); };
    row.Text3->onClick = [&drill, s] { SelectRemainderBox(drill, s); };
    connect(row.Command15, &QPushButton::clicked, this, [&drill, s] { RecallAnswer(drill, s); });
    connect(row.Command5, &QPushButton::clicked, this, [&drill, s] { CheckAnswer(drill, s); });
    connect(row.Command18, &QPushButton::clicked, this, [&drill, s] { RowMenu(drill, s); });
    connect(row.Command2, &QPushButton::clicked, this, [&drill, s] { CloseResultPicture(drill, s); });
    connect(row.Command10, &QPushButton::clicked, this, [&drill, s] { CloseAllRightPicture(drill, s); });
    connect(row.Command21, &QPushButton::clicked, this, [&drill, s] { StartReview(drill, s); });
    // This one captures the row itself, which lives in rows_ for the form's life.
    connect(row.Command22, &QPushButton::clicked, this, [&row] { row.Picture10->Open(); });
}

QMargins Form1::FrameMargins() const
{
    // Before the window is framed the two rectangles match and every margin is zero.
    const QRect frame = frameGeometry(), inner = geometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                    frame.bottom() - inner.bottom());
}

void Form1::PlaceOnScreen()
{
    // The frame is known only once the window is shown, on some systems
    // only once the window manager has framed it.
    const QMargins frame = FrameMargins();
    // A null frame leaves frameSeen_ false, so moveEvent calls this again once a frame appears.
    frameSeen_ = !frame.isNull();
    const QRect room = screen()->availableGeometry();
    // The room left inside the frame on the screen's available area.
    const QSize inner = room.size().shrunkBy(frame);
    setMinimumSize(ReadableMinimum(DesignSize, screen()->devicePixelRatio(), inner));
    const double factor = FitFactor(inner);
    // The window takes the scaled design's size but never more than the room: a factor of 0.9 asks
    // for 922 x 666.
    resize(std::min(inner.width(), int(std::lround(DesignSize.width() * factor))),
           std::min(inner.height(), int(std::lround(DesignSize.height() * factor))));
    move(room.topLeft());
}

void Form1::LayOut()
{
    // The design whole, as large as the window holds it, in the middle; the
    // margins show the window's own colour.
    const double factor = FitFactor(size());
    // Centring offset: with factor 1 in a 1200 x 740 window the origin is (88, 0).
    const QPoint origin(int(std::lround((width() - DesignSize.width() * factor) / 2)),
                        int(std::lround((height() - DesignSize.height() * factor) / 2)));
    canvas_->setGeometry(ScaledRect(CanvasPlace, factor).translated(origin));
    canvas_->SetScale(factor);
}

void Form1::PlacePanels()
{
    LayOut();
    // LayOut runs first so the canvas has its current geometry; each row's four panels then go to
    // x 8 and that row's PanelTop.
    for (SeatRow& row : rows_) {
        for (QWidget* panel : {static_cast<QWidget*>(row.Picture5), static_cast<QWidget*>(row.Picture7),
                               static_cast<QWidget*>(row.Picture8), static_cast<QWidget*>(row.Picture9)})
            canvas_->MoveChild(panel, QPoint(8, PanelTop(row.seat)));
    }
}

void Form1::ToggleFullScreen()
{
    if (isFullScreen()) showNormal();
    else showFullScreen();
}

void Form1::OpenViewer()
{
    // The viewer is made on first use and kept, so later opens reuse the same window.
    if (!form2_) form2_ = std::make_unique<Form2>(state_, this);
    form2_->Open();
}

void Form1::UseSettingsFiles(const TeacherSettingsFiles& files)
{
    settingsFiles_ = files;
    // The current stamp counts as seen, so files already present are not applied again by the
    // first tick.
    settingsSeen_ = SettingsFilesStamp();
    // The timer is made only once; a later call just replaces the files and the stamp they are
    // compared with.
    if (settingsPoll_ == nullptr) {
        // A look at the two files' times each second: cheaper than a read,
        // and it also sees a file whose folder did not exist at the start.
        settingsPoll_ = new QTimer(this);
        settingsPoll_->setInterval(1000);
        connect(settingsPoll_, &QTimer::timeout, this, [this] {
            if (SettingsFilesStamp() != settingsSeen_) FollowSettingsFiles();
        });
        settingsPoll_->start();
    }
}

QString Form1::SettingsFilesStamp() const
{
    QString stamp;
    for (const std::string& file : {settingsFiles_.User, settingsFiles_.System}) {
        const QFileInfo info(QString::fromStdString(file));
        // Time with milliseconds plus size, or a dash for a missing file: with neither file
        // present the stamp is -;-; and creating either changes it.
        stamp += info.exists() ? info.lastModified().toString(Qt::ISODateWithMs) + "/" + QString::number(info.size())
                               : QStringLiteral("-");
        stamp += ";";
    }
    return stamp;
}

void Form1::FollowSettingsFiles()
{
    // The stamp is taken before the read: a write that lands between the two changes the stamp
    // again, so the next tick reads once more.
    settingsSeen_ = SettingsFilesStamp();
    const TeacherSettings read = ReadTeacherSettings(settingsFiles_, std::cerr);
    // Settings equal to those in use are not applied, so a touched but unchanged file does
    // nothing.
    if (read != state_.Settings) ApplyTeacherSettings(*drill_, read);
}

void Form1::Quit()
{
    if (!ConfirmQuit(services_.messages)) return;
    // Set before close so closeEvent does not ask a second time.
    quitting_ = true;
    close();
    QApplication::quit();
}

void Form1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    PlaceOnScreen();   // again, now that the frame may be known
}

// Only until a frame has been seen, and not in full screen or maximized, so later moves leave the
// window where it is.
void Form1::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // A window manager that frames the window after it is shown moves it.
    if (!frameSeen_ && isVisible() && !isFullScreen() && !isMaximized() && !FrameMargins().isNull())
        PlaceOnScreen();
}

void Form1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Every size change re-centres and rescales the design.
    LayOut();
}

void Form1::closeEvent(QCloseEvent* event)
{
    // Closing through the frame asks the same question as the quit button.
    if (quitting_ || ConfirmQuit(services_.messages)) {
        quitting_ = true;
        event->accept();
        QApplication::quit();
    } else {
        // Ignoring the event keeps the window open when the answer is no.
        event->ignore();
    }
}

QWidget* Form1::Control(int seat, SeatControl control) const
{
    // Seats are numbered from 1; at throws std::out_of_range for a seat outside the rows.
    const SeatRow& row = rows_.at(seat - 1);
    switch (control) {
    case SeatControl::SignInPanel: return row.Picture8;
    case SeatControl::LevelMenu: return row.Picture5;
    case SeatControl::ResultPicture: return row.Picture7;
    case SeatControl::AllRightPicture: return row.Picture9;
    case SeatControl::QuotientBox: return row.Text1;
    case SeatControl::RemainderBox: return row.Text3;
    case SeatControl::CheckButton: return row.Command5;
    case SeatControl::Keypad: return row.Picture6;
    case SeatControl::ReviewButton: return row.Command21;
    }
    // Reached only for a value outside the listed controls.
    return nullptr;
}

void Form1::SetVisible(int seat, SeatControl control, bool visible)
{
    Control(seat, control)->setVisible(visible);
}

bool Form1::IsVisible(int seat, SeatControl control) const
{
    // isHidden reads the control's own flag, so a control counts as visible even while its parent
    // or the window is hidden.
    return !Control(seat, control)->isHidden();
}

std::string Form1::NameText(int seat) const
{
    return rows_.at(seat - 1).Text2->text().toStdString();
}

int Form1::ChosenQuestionCount(int seat) const
{
    const SeatRow& row = rows_.at(seat - 1);
    // Option1 means 5 questions, Option2 8, and anything else 10.
    if (row.Option1->isChecked()) return 5;
    if (row.Option2->isChecked()) return 8;
    return 10;
}

void Form1::FocusNameBox(int seat)
{
    rows_.at(seat - 1).Text2->setFocus(Qt::MouseFocusReason);
}

std::string Form1::BoxText(int seat, AnswerBoxId box) const
{
    const SeatRow& row = rows_.at(seat - 1);
    // Any box id other than Quotient means the remainder box.
    return (box == AnswerBoxId::Quotient ? row.Text1 : row.Text3)->text().toStdString();
}

void Form1::SetBoxText(int seat, AnswerBoxId box, const std::string& text)
{
    SeatRow& row = rows_.at(seat - 1);
    (box == AnswerBoxId::Quotient ? row.Text1 : row.Text3)->setText(QString::fromStdString(text));
}

void Form1::ShowActiveBox(int seat, AnswerBoxId box)
{
    mirute::ShowActiveBox(rows_.at(seat - 1), box);
}

void Form1::SetScoreText(int seat, const std::string& text)
{
    ShowScore(rows_.at(seat - 1), *canvas_, QString::fromStdString(text));
}

}  // namespace mirute
