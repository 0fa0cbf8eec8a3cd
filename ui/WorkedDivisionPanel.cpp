/*
 * A framed panel, raised over the seat row, steps through a worked division one step at a time. A
 * `WrittenDivisionView` draws the division up to the current step, a label shows that step's
 * caption, and a counter reads "step / count". Back and next move between steps, and close hides
 * the panel. `SetDivision` replaces the division and goes back to step 0. `Open` shows the panel
 * only when it is hidden and has steps, taking keyboard focus from a sibling it covers; `Close`
 * returns that focus. `ShowStep` keeps `step_` clamped to the valid steps.
 */
#include "ui/WorkedDivisionPanel.h"

#include <QApplication>

#include "ui/Canvas.h"
#include "ui/Colours.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"

namespace mirute {

WorkedDivisionPanel::WorkedDivisionPanel(Canvas* canvas, const QString& name, const QRect& design)
    : QFrame(canvas)
{
    setObjectName(name);
    setGeometry(design);
    SetBackColor(this, colours::White);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(2);
    QPalette frame = palette();
    frame.setColor(QPalette::WindowText, colours::AnswerBlue);
    setPalette(frame);
    // Strong focus lets `Open` take keyboard focus away from the answer box it covers.
    setFocusPolicy(Qt::StrongFocus);

    // Design pixels within the panel (761 x 213).
    view_ = new WrittenDivisionView(this, canvas, QRect(6, 4, 252, 205));
    view_->setObjectName(name + "_written");
    MakeLabel(this, name + "_title", QString::fromUtf8("やりかた"), QRect(272, 8, 150, 28),
              MakeFont(FontFace::Gothic, 15.75, true));
    // The counter is right-aligned against the panel's right edge.
    counter_ = MakeLabel(this, name + "_counter", "", QRect(620, 8, 128, 28), MakeFont(FontFace::Gothic, 15.75));
    counter_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The caption wraps within 478 design pixels and is drawn from the top left.
    caption_ = MakeLabel(this, name + "_caption", "", QRect(272, 40, 478, 112), MakeFont(FontFace::Default, 18, true));
    caption_->setWordWrap(true);
    QPalette text = caption_->palette();
    text.setColor(QPalette::WindowText, colours::Black);
    caption_->setPalette(text);
    caption_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const QFont buttonFont = MakeFont(FontFace::PMincho, 18, true);
    back_ = MakeButton(this, name + "_back", QString::fromUtf8("もどる"), QRect(272, 162, 120, 42), colours::LightGreen,
                       buttonFont);
    next_ = MakeButton(this, name + "_next", QString::fromUtf8("つぎへ"), QRect(400, 162, 160, 42), colours::LightGreen,
                       buttonFont);
    close_ = MakeButton(this, name + "_close", QString::fromUtf8("とじる"), QRect(630, 162, 120, 42), colours::Rose,
                        buttonFont);
    // The three buttons act only through `Back`, `Next` and `Close`, so their rules apply to
    // clicks too.
    connect(back_, &QPushButton::clicked, this, [this] { Back(); });
    connect(next_, &QPushButton::clicked, this, [this] { Next(); });
    connect(close_, &QPushButton::clicked, this, [this] { Close(); });
    // The panel starts hidden; `Open` shows it.
    hide();
}

void WorkedDivisionPanel::SetDivision(WorkedDivision division)
{
    // The view and the labels follow the new division at once, even while the panel is hidden.
    division_ = std::move(division);
    ShowStep(0);
}

void WorkedDivisionPanel::Open()
{
    // Opening an already shown panel, or one with no steps, does nothing.
    if (!isHidden() || division_.steps.empty()) return;
    ShowStep(0);
    // Typing meant for the covered answer box must not change it unseen.
    QWidget* focus = QApplication::focusWidget();
    // The focus counts as covered only when it is on a sibling of the panel and that sibling's
    // rectangle overlaps the panel's.
    const bool covered = focus && focus->parentWidget() == parentWidget() && geometry().intersects(focus->geometry());
    focusBefore_ = covered ? focus : nullptr;
    // Raising puts the panel above the siblings it covers.
    raise();
    show();
    if (focusBefore_) setFocus(Qt::OtherFocusReason);
}

void WorkedDivisionPanel::Close()
{
    if (isHidden()) return;
    // Read before hiding, because hiding the panel moves the focus away from it.
    const bool hadFocus = hasFocus() || isAncestorOf(QApplication::focusWidget());
    hide();
    // Focus goes back only when the panel still held it; if the user moved it elsewhere, it stays
    // there.
    if (focusBefore_ && hadFocus) focusBefore_->setFocus(Qt::OtherFocusReason);
    focusBefore_ = nullptr;
}

void WorkedDivisionPanel::Next() { ShowStep(step_ + 1); }

void WorkedDivisionPanel::Back() { ShowStep(step_ - 1); }

void WorkedDivisionPanel::ShowStep(int step)
{
    const int count = StepCount();
    // With 5 steps, 7 becomes 4 and -1 becomes 0; with no steps the step is 0.
    step_ = std::clamp(step, 0, std::max(0, count - 1));
    view_->Show(&division_, step_);
    // A second sentence, such as the answer, starts its own line.
    QString caption = count ? QString::fromStdString(division_.steps[static_cast<size_t>(step_)].caption) : QString();
    const qsizetype end = caption.indexOf(QString::fromUtf8("。"));
    // Only the first "。" gets a line break, and only if text follows it: "AはB。答えはC。" breaks after
    // "B。".
    if (end >= 0 && end + 1 < caption.size()) caption.insert(end + 1, '\n');
    caption_->setText(caption);
    counter_->setText(QString("%1 / %2").arg(step_ + 1).arg(count));
    back_->setEnabled(step_ > 0);
    // Back is off at the first step and next is off at the last.
    next_->setEnabled(step_ + 1 < count);
}

}  // namespace mirute
