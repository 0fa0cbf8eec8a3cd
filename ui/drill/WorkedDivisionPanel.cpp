/*
 * Shows a worked division one step at a time over a seat's row, with the caption label it uses.
 * SetDivision stores the division and goes back to the first step. Open, Next, Back and Close move
 * through it, and each path ends in ShowStep, which clamps the step, redraws the written view,
 * rewraps the caption, and updates the counter, answer line, buttons and accessible text.
 * CaptionLabel keeps its phrases and rebuilds its lines whenever the phrases, its size or its font
 * change. Open and Close share focusBefore_ to hand the keyboard back to a covered widget.
 */
#include "ui/drill/WorkedDivisionPanel.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>

#include "problems/CaptionLines.h"
#include "ui/widgets/Accessible.h"
#include "ui/drill/Canvas.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Fonts.h"

namespace mirute {

void CaptionLabel::SetPhrases(std::vector<std::string> phrases)
{
    phrases_ = std::move(phrases);
    Wrap();
}

// A new width can move the line breaks, so the lines are rebuilt after every resize.
void CaptionLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    Wrap();
}

// The phrase widths are measured with the label's font, so a font change also rewraps.
void CaptionLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) Wrap();
}

// Uses the width inside the margins and measures each candidate line in the current font. The
// resulting lines are kept for Lines() and joined with newlines for display.
void CaptionLabel::Wrap()
{
    const QFontMetricsF metrics(font());
    lines_ = CaptionLines(phrases_, contentsRect().width(), [&](const std::string& text) {
        return metrics.horizontalAdvance(QString::fromStdString(text));
    });
    QStringList shown;
    for (const std::string& line : lines_) shown << QString::fromStdString(line);
    setText(shown.join('\n'));
}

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
    // The panel must be able to take the keyboard so that Open can pull focus off the answer box
    // it covers.
    setFocusPolicy(Qt::StrongFocus);
    Describe(this, QString::fromUtf8("やりかた"), QString::fromUtf8("まちがえた問題の筆算を、一つずつ見ます。"));

    // Design pixels within the panel (761 x 220): the written division
    // takes the whole height.
    view_ = new WrittenDivisionView(this, canvas, QRect(2, 2, 322, 216));
    view_->setObjectName(name + "_written");
    MakeLabel(this, name + "_title", QString::fromUtf8("やりかた"), QRect(334, 4, 150, 28),
              MakeFont(FontFace::Gothic, 15.75, true));
    counter_ = MakeLabel(this, name + "_counter", "", QRect(625, 4, 128, 28), MakeFont(FontFace::Gothic, 15.75));
    counter_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption_ = new CaptionLabel(this);
    caption_->setObjectName(name + "_caption");
    caption_->setGeometry(334, 36, 419, 130);
    caption_->setFont(MakeFont(FontFace::Default, 18, true));
    QPalette text = caption_->palette();
    text.setColor(QPalette::WindowText, colours::Black);
    caption_->setPalette(text);
    caption_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    caption_->setAttribute(Qt::WA_TranslucentBackground);
    // At the last step, the answer as the boxes take it.
    answer_ = MakeLabel(this, name + "_answer", "", QRect(334, 130, 419, 36), MakeFont(FontFace::Gothic, 20, true));
    QPalette blue = answer_->palette();
    blue.setColor(QPalette::WindowText, colours::AnswerBlue);
    answer_->setPalette(blue);

    const QFont buttonFont = MakeFont(FontFace::PMincho, 18, true);
    back_ = MakeButton(this, name + "_back", QString::fromUtf8("もどる"), QRect(334, 172, 110, 40), colours::LightGreen,
                       buttonFont);
    next_ = MakeButton(this, name + "_next", QString::fromUtf8("つぎへ"), QRect(452, 172, 150, 40), colours::LightGreen,
                       buttonFont);
    close_ = MakeButton(this, name + "_close", QString::fromUtf8("とじる"), QRect(643, 172, 110, 40), colours::Rose,
                        buttonFont);
    Describe(back_, QString::fromUtf8("もどる"), QString::fromUtf8("一つ前のステップにもどります。"));
    Describe(next_, QString::fromUtf8("つぎへ"), QString::fromUtf8("次のステップに進みます。"));
    Describe(close_, QString::fromUtf8("とじる"), QString::fromUtf8("やりかたを閉じて、問題にもどります。"));
    connect(back_, &QPushButton::clicked, this, [this] { Back(); });
    connect(next_, &QPushButton::clicked, this, [this] { Next(); });
    connect(close_, &QPushButton::clicked, this, [this] { Close(); });
    // The panel starts hidden. Open and Close use isHidden() as the panel's open state.
    hide();
}

void WorkedDivisionPanel::SetDivision(WorkedDivision division)
{
    division_ = std::move(division);
    ShowStep(0);
}

void WorkedDivisionPanel::Open()
{
    // Opening a panel that is already showing, or one with no steps, does nothing.
    if (!isHidden() || division_.steps.empty()) return;
    ShowStep(0);
    // Typing meant for the covered answer box must not change it unseen.
    QWidget* focus = QApplication::focusWidget();
    // Only a sibling on the same canvas has a geometry in the same coordinates as the panel's. So
    // a focused widget counts as covered only when it shares the parent and overlaps the panel.
    const bool covered = focus && focus->parentWidget() == parentWidget() && geometry().intersects(focus->geometry());
    focusBefore_ = covered ? focus : nullptr;
    // Raising before showing puts the panel above everything built earlier in the row.
    raise();
    show();
    if (focusBefore_) setFocus(Qt::OtherFocusReason);
}

void WorkedDivisionPanel::Close()
{
    if (isHidden()) return;
    // Checked before hide(), because hiding the panel takes focus away from it and its children.
    const bool hadFocus = hasFocus() || isAncestorOf(QApplication::focusWidget());
    hide();
    // Focus returns only if the panel still held it. The QPointer is null if the earlier widget
    // has been deleted.
    if (focusBefore_ && hadFocus) focusBefore_->setFocus(Qt::OtherFocusReason);
    focusBefore_ = nullptr;
}

void WorkedDivisionPanel::Next() { ShowStep(step_ + 1); }

void WorkedDivisionPanel::Back() { ShowStep(step_ - 1); }

void WorkedDivisionPanel::ShowStep(int step)
{
    const int count = StepCount();
    // With 4 steps, a request for step 5 shows step 3 and a request for -1 shows step 0. With no
    // steps, the upper bound is max(0, -1) = 0.
    step_ = std::clamp(step, 0, std::max(0, count - 1));
    view_->Show(&division_, step_);
    const WorkedStep* shown = count ? &division_.steps[static_cast<size_t>(step_)] : nullptr;
    caption_->SetPhrases(shown ? shown->phrases : std::vector<std::string>{});
    const bool last = count > 0 && step_ == count - 1;
    answer_->setText(last ? QString::fromUtf8("こたえ　") + QString::fromStdString(division_.answer) : QString());
    answer_->setVisible(last);
    counter_->setText(QString("%1 / %2").arg(step_ + 1).arg(count));
    back_->setEnabled(step_ > 0);
    // With 4 steps, Next is disabled at step 3 and Back is disabled at step 0.
    next_->setEnabled(step_ + 1 < count);

    const QString caption = shown ? QString::fromStdString(shown->Caption()) : QString();
    Describe(counter_, QString::fromUtf8("%1 のうち %2 番目").arg(count).arg(step_ + 1));
    Describe(answer_, QString::fromUtf8("こたえは ") + QString::fromStdString(division_.answer));
    Describe(view_, QString::fromUtf8("筆算"), caption);
    Announce(caption_, caption, QString::fromUtf8("%1 のうち %2 番目のステップ").arg(count).arg(step_ + 1));
}

}  // namespace mirute
