/*
 * Turns a pupil's live state into the text of one card, and shows that text in a framed widget.
 * CardText is the pure step: it fills a LiveCardText from a LivePupil, the current time and the
 * rules, and trims it when names are hidden; ClockText, LevelMenuName and Duration format its
 * parts. LiveCardView builds one plain-text label per field, named as in the Lines table so that
 * SetScale can find and resize each. Show copies a LiveCardText onto the labels and rebuilds the
 * style sheet only when the card's look changes.
 */
#include "ui/teacher/LiveCardView.h"

#include <QRegularExpression>
#include <QVBoxLayout>

#include "seats/LevelButtons.h"
#include "ui/widgets/Fonts.h"

namespace mirute {
namespace {

QString ReasonText(NeedReason reason)
{
    switch (reason) {
    case NeedReason::MissedThreeTimes: return QString::fromUtf8("3回まちがえた");
    case NeedReason::TwoMissedInARow: return QString::fromUtf8("2問つづけて×");
    case NeedReason::LongOnOneQuestion: return QString::fromUtf8("1問に長くかかっている");
    }
    // Reached only for a value the switch does not list, which gives an empty reason.
    return {};
}

QString Duration(long seconds)
{
    // For example, 45 gives "45秒"; 125 gives 2 minutes and "05" seconds, with the seconds padded
    // to two digits.
    if (seconds < 60) return QString::fromUtf8("%1秒").arg(seconds);
    return QString::fromUtf8("%1分%2秒").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar('0'));
}

// Each line's type in points on a 1280 x 720 screen.
struct LineLook {
    const char* name;
    double points;
};
// Each name must match an object name the constructor gives through Line; SetScale finds the
// labels by these names, so a label left out here keeps its default font.
constexpr LineLook Lines[] = {{"CardName", 26},  {"CardLevel", 15},     {"CardProgress", 18}, {"CardMarks", 28},
                              {"CardNow", 15},   {"CardLastWrong", 15}, {"CardReasons", 18},  {"CardStale", 14}};

QLabel* Line(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Plain text, so that pupil names and typed answers are never read as rich-text markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

QString LevelMenuName(int level)
{
    // A level with no entry in LevelButtons gives an empty string.
    for (const LevelButton& button : LevelButtons) {
        if (button.level != level) continue;
        // The captions line up their parts with runs of blanks of both widths.
        return QString::fromUtf8(button.caption).replace(QRegularExpression(QString::fromUtf8("[ 　]+")), " ");
    }
    return {};
}

QString ClockText(long timeOfDay)
{
    // For example, 38520 seconds gives 10 and 42, so "10:42"; the hours are not padded, and values
    // of a day or more are not wrapped.
    return QString::fromUtf8("%1:%2").arg(timeOfDay / 3600).arg(timeOfDay / 60 % 60, 2, 10, QChar('0'));
}

LiveCardText CardText(const QString& name, const LivePupil& pupil, long now, const LiveRules& rules, bool namesHidden)
{
    LiveCardText text;
    text.Name = name;
    // Idle is worked out in both branches, so even a card that is not in a set can turn grey.
    text.Idle = pupil.Idle(now, rules);
    if (!pupil.InSet()) {
        // Outside a set, level 0 shows the signed-in text, and any other level shows the menu
        // text.
        text.Level = QString::fromUtf8(pupil.Level() == 0 ? "サインインしました" : "メニュー");
    } else {
        text.Level = LevelMenuName(pupil.Level());
        if (pupil.Review()) text.Level += QString::fromUtf8("（まちがいなおし）");
        const int total = pupil.QuestionsInSet();
        // When the set's total is below the question number (for example a total of 0), only "3問目"
        // is shown, without a total.
        text.Progress = total >= pupil.Question() ? QString::fromUtf8("%1問目 / %2").arg(pupil.Question()).arg(total)
                                                  : QString::fromUtf8("%1問目").arg(pupil.Question());
        text.Now = QString::fromUtf8("この問題: ");
        text.Now += pupil.Tries() == 0 ? QString::fromUtf8("まだ答えていない")
                                       : QString::fromUtf8("%1回まちがい").arg(pupil.Tries());
        // A negative QuestionOpenSince means no opening time is known, so no duration is added.
        if (pupil.QuestionOpenSince() >= 0)
            text.Now += QString::fromUtf8("・") + Duration(SecondsBetween(pupil.QuestionOpenSince(), now));
    }
    for (LiveMark mark : pupil.Marks())
        text.Marks += QString::fromUtf8(mark == LiveMark::Right ? "○" : mark == LiveMark::RightLater ? "△" : "×");
    // On the projector: nobody's trouble on the class's screen.
    if (namesHidden) {
        // Returning here skips LastWrong and Reasons, so NeedsTeacher stays false and the card
        // never turns red while names are hidden.
        text.Now.clear();
        return text;
    }
    if (!pupil.LastWrongProblem().empty()) {
        text.LastWrong = QString::fromUtf8("さいごのまちがい: ") + QString::fromUtf8(pupil.LastWrongProblem()).trimmed();
        // The problem's trailing "=" is dropped and the text trimmed again, so "8.6 ÷ 3 =" with a
        // typed answer of "2.6" becomes "8.6 ÷ 3 → 2.6".
        if (text.LastWrong.endsWith('=')) text.LastWrong.chop(1);
        text.LastWrong = text.LastWrong.trimmed() + QString::fromUtf8(" → ") + QString::fromUtf8(pupil.LastWrongTyped());
        // The quotient was right: what was wrong was the remainder typed with it.
        if (pupil.LastWrongRemainder() == WrongRemainder::TypedWhereNone)
            text.LastWrong += QString::fromUtf8(" と あまり（あまりはない）");
        else if (pupil.LastWrongRemainder() == WrongRemainder::NotTheRightOne)
            text.LastWrong += QString::fromUtf8(" と あまり（あまりがちがう）");
    }
    QStringList reasons;
    for (NeedReason reason : pupil.NeedsTeacher(now, rules)) reasons << ReasonText(reason);
    text.Reasons = reasons.join(QString::fromUtf8("・"));
    // True exactly when at least one reason applies, which is what turns the card red in Show.
    text.NeedsTeacher = !reasons.isEmpty();
    return text;
}

LiveCardView::LiveCardView(QWidget* parent) : QFrame(parent)
{
    setObjectName("LiveCard");
    setFrameShape(QFrame::StyledPanel);
    setMinimumWidth(380);
    // A Maximum vertical policy keeps the card from growing taller than its lines in the grid.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    name_ = Line(this, "CardName");
    level_ = Line(this, "CardLevel");
    progress_ = Line(this, "CardProgress");
    marks_ = Line(this, "CardMarks");
    now_ = Line(this, "CardNow");
    lastWrong_ = Line(this, "CardLastWrong");
    reasons_ = Line(this, "CardReasons");
    reasons_->setWordWrap(true);
    stale_ = Line(this, "CardStale");
    stale_->setVisible(false);
    auto* layout = new QVBoxLayout(this);
    for (QLabel* label : {name_, level_, progress_, marks_, now_, lastWrong_, reasons_, stale_}) layout->addWidget(label);
    layout->addStretch();
    // scale_ starts at 0, so this call gets past the equality check in SetScale and gives every
    // line its first font.
    SetScale(1.0);
}

void LiveCardView::SetScale(double scale)
{
    // An unchanged scale returns at once, since the page calls this for every card on each
    // rescale.
    if (scale == scale_) return;
    scale_ = scale;
    for (const LineLook& line : Lines) {
        if (auto* label = findChild<QLabel*>(line.name, Qt::FindDirectChildrenOnly))
            label->setFont(MakeFont(FontFace::Gothic, line.points * scale));
    }
    setMinimumWidth(static_cast<int>(380 * scale));
    // The margins are 10 px and the spacing 6 px at scale 1; at scale 1.5 they become 15 px and 9
    // px.
    layout()->setContentsMargins(QMargins(1, 1, 1, 1) * static_cast<int>(10 * scale));
    layout()->setSpacing(static_cast<int>(6 * scale));
}

int LiveCardView::NamePixels() const
{
    return name_->font().pixelSize();
}

void LiveCardView::Show(const LiveCardText& text)
{
    // look_ is -1 until the first Show, so the first call applies its text even when it equals the
    // default-built shown_.
    if (look_ >= 0 && text == shown_) return;
    shown_ = text;
    name_->setText(text.Name);
    level_->setText(text.Level);
    progress_->setText(text.Progress);
    progress_->setVisible(!text.Progress.isEmpty());
    marks_->setText(text.Marks);
    now_->setText(text.Now);
    now_->setVisible(!text.Now.isEmpty());
    lastWrong_->setText(text.LastWrong);
    lastWrong_->setVisible(!text.LastWrong.isEmpty());
    reasons_->setText(text.Reasons);
    reasons_->setVisible(text.NeedsTeacher);
    stale_->setText(text.Stale);
    stale_->setVisible(!text.Stale.isEmpty());
    // Red for the pupils to go to first; grey for those with no question
    // open for a while; a dashed frame for a card its folder no longer
    // brings up to date.
    const int look = (text.NeedsTeacher ? 1 : text.Idle ? 2 : 0) + (text.Stale.isEmpty() ? 0 : 4);
    if (look == look_) return;
    look_ = look;
    QString style = QString::fromUtf8(
        text.NeedsTeacher ? "#LiveCard { border: 4px solid #c00000; background: #fff0f0; }"
                            "#CardReasons { color: #c00000; font-weight: bold; }"
        : text.Idle       ? "#LiveCard { border: 1px solid #b0b0b0; background: #e8e8e8; } QLabel { color: #808080; }"
                          : "#LiveCard { border: 1px solid #808080; background: white; }");
    // The dashed border keeps the 4 px width of a red card, and is 2 px otherwise.
    if (!text.Stale.isEmpty())
        style += QString::fromUtf8("#LiveCard { border-style: dashed; border-width: %1px; }"
                                   "#CardStale { color: #8a4b00; font-weight: bold; }")
                     .arg(text.NeedsTeacher ? 4 : 2);
    // The whole sheet is replaced each time, so the marks colour is appended to every look.
    setStyleSheet(style + QString::fromUtf8("#CardMarks { color: #c00000; }"));
}

}  // namespace mirute
