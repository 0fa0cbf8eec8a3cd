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
    return {};
}

QString Duration(long seconds)
{
    if (seconds < 60) return QString::fromUtf8("%1秒").arg(seconds);
    return QString::fromUtf8("%1分%2秒").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar('0'));
}

QLabel* Line(QWidget* parent, double points, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(MakeFont(FontFace::Gothic, points));
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

QString LevelMenuName(int level)
{
    for (const LevelButton& button : LevelButtons) {
        if (button.level != level) continue;
        // The captions line up their parts with runs of blanks of both widths.
        return QString::fromUtf8(button.caption).replace(QRegularExpression(QString::fromUtf8("[ 　]+")), " ");
    }
    return {};
}

LiveCardText CardText(const QString& name, const LivePupil& pupil, long now, const LiveRules& rules)
{
    LiveCardText text;
    text.Name = name;
    text.Idle = pupil.Idle(now, rules);
    if (!pupil.InSet()) {
        text.Level = QString::fromUtf8(pupil.Level() == 0 ? "サインインしました" : "メニュー");
    } else {
        text.Level = LevelMenuName(pupil.Level());
        if (pupil.Review()) text.Level += QString::fromUtf8("（まちがいなおし）");
        const int total = pupil.QuestionsInSet();
        text.Progress = total >= pupil.Question() ? QString::fromUtf8("%1問目 / %2").arg(pupil.Question()).arg(total)
                                                  : QString::fromUtf8("%1問目").arg(pupil.Question());
        text.Now = QString::fromUtf8("この問題: ");
        text.Now += pupil.Tries() == 0 ? QString::fromUtf8("まだ答えていない")
                                       : QString::fromUtf8("%1回まちがい").arg(pupil.Tries());
        if (pupil.QuestionOpenSince() >= 0)
            text.Now += QString::fromUtf8("・") + Duration(SecondsBetween(pupil.QuestionOpenSince(), now));
    }
    for (LiveMark mark : pupil.Marks())
        text.Marks += QString::fromUtf8(mark == LiveMark::Right ? "○" : mark == LiveMark::RightLater ? "△" : "×");
    if (!pupil.LastWrongProblem().empty()) {
        text.LastWrong = QString::fromUtf8("さいごのまちがい: ") + QString::fromUtf8(pupil.LastWrongProblem()).trimmed();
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
    text.NeedsTeacher = !reasons.isEmpty();
    return text;
}

LiveCardView::LiveCardView(QWidget* parent) : QFrame(parent)
{
    setObjectName("LiveCard");
    setFrameShape(QFrame::StyledPanel);
    setMinimumWidth(380);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    name_ = Line(this, 26, "CardName");
    level_ = Line(this, 15, "CardLevel");
    progress_ = Line(this, 18, "CardProgress");
    marks_ = Line(this, 28, "CardMarks");
    now_ = Line(this, 15, "CardNow");
    lastWrong_ = Line(this, 15, "CardLastWrong");
    reasons_ = Line(this, 18, "CardReasons");
    reasons_->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    for (QLabel* label : {name_, level_, progress_, marks_, now_, lastWrong_, reasons_}) layout->addWidget(label);
    layout->addStretch();
}

void LiveCardView::Show(const LiveCardText& text)
{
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
    // Red for the pupils to go to first; grey for those who left their seat.
    const int look = text.NeedsTeacher ? 1 : text.Idle ? 2 : 0;
    if (look == look_) return;
    look_ = look;
    const char* style = text.NeedsTeacher ? "#LiveCard { border: 4px solid #c00000; background: #fff0f0; }"
                                          "#CardReasons { color: #c00000; font-weight: bold; }"
                        : text.Idle ? "#LiveCard { border: 1px solid #b0b0b0; background: #e8e8e8; } QLabel { color: #808080; }"
                                    : "#LiveCard { border: 1px solid #808080; background: white; }";
    setStyleSheet(QString::fromUtf8(style) + QString::fromUtf8("#CardMarks { color: #c00000; }"));
}

}  // namespace mirute
