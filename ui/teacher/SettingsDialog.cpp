/*
 * Builds the teacher settings dialog from a TeacherConfig and turns its widgets back into a
 * TeacherChoice. Row disables each setting the school has locked and marks it 学校の設定. Signals tie
 * the passcode boxes together so that typing a passcode and choosing to go without one exclude
 * each other. 保存 runs Save, which checks that the two typed passcodes agree and hashes them before
 * accepting; the caller then reads Chosen.
 */
#include "ui/teacher/SettingsDialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/widgets/Fonts.h"
#include "ui/platform/Passcode.h"

namespace mirute {
namespace {

// This mark is shown beside every locked control, and also under the passcode group when the
// passcode itself is locked.
const char* SchoolsSetting = "学校の設定";

// A check box with "学校の設定" beside it when the school has locked it.
QWidget* Row(QWidget* parent, QWidget* control, bool locked)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(control);
    if (locked) {
        // A disabled control keeps its shown value, and Chosen still reads it, so a locked setting
        // goes back out unchanged.
        control->setEnabled(false);
        auto* mark = new QLabel(QString::fromUtf8(SchoolsSetting), row);
        // The mark takes the control's name with School added, for example ReviewSchool or
        // IdleMinutesSchool, so each mark can be found by name.
        mark->setObjectName(control->objectName() + "School");
        mark->setEnabled(false);
        layout->addWidget(mark);
    }
    layout->addStretch();
    return row;
}

}  // namespace

SettingsDialog::SettingsDialog(const TeacherConfig& shown, QWidget* parent) : QDialog(parent), shown_(shown)
{
    setWindowTitle(QString::fromUtf8("設定"));
    setFont(MakeFont(FontFace::Default, 16));

    auto* intro = new QLabel(QString::fromUtf8("この設定は、このコンピューターのドリルの三つの席すべてに、すぐに使われます。"), this);
    intro->setWordWrap(true);
    rightAnswer_ = new QCheckBox(QString::fromUtf8("3回まちがえた問題の答えを見せる"), this);
    rightAnswer_->setObjectName("ShowRightAnswer");
    rightAnswer_->setChecked(shown.ShowRightAnswer.Value);
    review_ = new QCheckBox(QString::fromUtf8("まちがいなおしボタンを出す"), this);
    review_->setObjectName("Review");
    review_->setChecked(shown.Review.Value);

    auto* passcode = new QGroupBox(QString::fromUtf8("先生のパスコード"), this);
    // An empty hash counts as no passcode set. This one test decides the status line, the field
    // label, whether the remove box shows and whether going without is offered.
    const bool hasPasscode = !shown.PasscodeHash.Value.empty();
    const char* state = hasPasscode                     ? "パスコードが決められています。"
                        : shown.WithoutPasscode.Value ? "パスコードなしで使っています。"
                                                      : "パスコードは決められていません。";
    auto* status = new QLabel(QString::fromUtf8(state), passcode);
    status->setObjectName("PasscodeStatus");
    newPasscode_ = new QLineEdit(passcode);
    newPasscode_->setObjectName("NewPasscode");
    passcodeAgain_ = new QLineEdit(passcode);
    passcodeAgain_->setObjectName("PasscodeAgain");
    for (QLineEdit* box : {newPasscode_, passcodeAgain_}) box->setEchoMode(QLineEdit::Password);
    removePasscode_ = new QCheckBox(QString::fromUtf8("パスコードをなくす"), passcode);
    removePasscode_->setObjectName("RemovePasscode");
    // The remove box shows only when a passcode exists. Chosen also requires the box to be
    // enabled, so a locked passcode is never removed.
    removePasscode_->setVisible(hasPasscode);
    // Without a passcode: the teacher's choice to go on without one, which
    // the first start asked for; taken off, the next start asks again.
    withoutPasscode_ = new QCheckBox(QString::fromUtf8("パスコードなしで使う"), passcode);
    withoutPasscode_->setObjectName("WithoutPasscode");
    // A passcode typed is the choice of one: it takes the box off, and the
    // box put on again empties what was typed.
    withoutPasscode_->setChecked(!hasPasscode && shown.WithoutPasscode.Value);
    // Ticking remove disables both passcode fields. Save skips a disabled field, so any text left
    // in them is never hashed.
    connect(removePasscode_, &QCheckBox::toggled, this, [this](bool remove) {
        newPasscode_->setEnabled(!remove);
        passcodeAgain_->setEnabled(!remove);
    });
    connect(withoutPasscode_, &QCheckBox::toggled, this, [this](bool without) {
        if (!without) return;
        newPasscode_->clear();
        passcodeAgain_->clear();
    });
    for (QLineEdit* box : {newPasscode_, passcodeAgain_}) {
        // textEdited fires only on typing, not on the clear() calls above. An emptied box
        // therefore never unticks the without box.
        connect(box, &QLineEdit::textEdited, this, [this](const QString& typed) {
            if (!typed.isEmpty()) withoutPasscode_->setChecked(false);
        });
    }
    auto* fields = new QFormLayout;
    fields->addRow(QString::fromUtf8(hasPasscode ? "新しいパスコード" : "パスコード"), newPasscode_);
    fields->addRow(QString::fromUtf8("もう一度"), passcodeAgain_);
    auto* passcodeLayout = new QVBoxLayout(passcode);
    passcodeLayout->addWidget(Row(passcode, status, false));
    passcodeLayout->addLayout(fields);
    passcodeLayout->addWidget(removePasscode_);
    // Going without is offered only when no passcode is set and the passcode is not locked. Chosen
    // reads the box only in that case, so otherwise the stored choice is left alone.
    offerWithout_ = !hasPasscode && !shown.PasscodeHash.Locked;
    QWidget* withoutRow = Row(passcode, withoutPasscode_, shown.WithoutPasscode.Locked);
    withoutRow->setVisible(offerWithout_);
    passcodeLayout->addWidget(withoutRow);
    // With the passcode locked, Save never hashes because the field is disabled, and no branch of
    // Chosen that touches the passcode applies.
    if (shown.PasscodeHash.Locked) {
        for (QWidget* control : {static_cast<QWidget*>(newPasscode_), static_cast<QWidget*>(passcodeAgain_),
                                 static_cast<QWidget*>(removePasscode_)})
            control->setEnabled(false);
        auto* mark = new QLabel(QString::fromUtf8(SchoolsSetting), passcode);
        mark->setObjectName("PasscodeSchool");
        mark->setEnabled(false);
        passcodeLayout->addWidget(mark);
    }

    // When いまのようす marks a pupil.
    auto* live = new QGroupBox(QString::fromUtf8("いまのようす"), this);
    // Each spin box accepts 1 to 60 minutes. QSpinBox clamps a stored value outside that range to
    // the nearest end, for example 90 is shown as 60.
    auto minutes = [&](const Setting<int>& setting, const char* name) {
        auto* box = new QSpinBox(live);
        box->setObjectName(name);
        box->setRange(1, 60);
        box->setSuffix(QString::fromUtf8(" 分"));
        box->setValue(setting.Value);
        return box;
    };
    longQuestion_ = minutes(shown.LongQuestionMinutes, "LongQuestionMinutes");
    idle_ = minutes(shown.IdleMinutes, "IdleMinutes");
    auto* liveLayout = new QFormLayout(live);
    liveLayout->addRow(QString::fromUtf8("1問にこれより長くかかったら知らせる"),
                       Row(live, longQuestion_, shown.LongQuestionMinutes.Locked));
    liveLayout->addRow(QString::fromUtf8("これより長く答えがなければ灰色にする"), Row(live, idle_, shown.IdleMinutes.Locked));

    problem_ = new QLabel(this);
    problem_->setObjectName("Problem");
    problem_->setStyleSheet("color: #b00000");
    problem_->hide();

    save_ = new QPushButton(QString::fromUtf8("保存"), this);
    save_->setObjectName("Save");
    cancel_ = new QPushButton(QString::fromUtf8("やめる"), this);
    cancel_->setObjectName("Cancel");
    save_->setDefault(true);
    connect(save_, &QPushButton::clicked, this, [this] { Save(); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addSpacing(8);
    layout->addWidget(Row(this, rightAnswer_, shown.ShowRightAnswer.Locked));
    layout->addWidget(Row(this, review_, shown.Review.Locked));
    layout->addSpacing(8);
    layout->addWidget(passcode);
    layout->addWidget(live);
    layout->addWidget(problem_);
    layout->addLayout(buttons);
}

void SettingsDialog::Save()
{
    // The hash is cleared at each attempt, so only a passcode checked in this attempt can become
    // Chosen's new hash.
    newHash_.reset();
    const QString typed = newPasscode_->text();
    // A change is asked for only when the field is enabled and either box has text; both empty
    // keeps the passcode as it is. For example, "abc" with an empty second box counts as a
    // mismatch, not as no change.
    if (newPasscode_->isEnabled() && (!typed.isEmpty() || !passcodeAgain_->text().isEmpty())) {
        if (typed != passcodeAgain_->text()) {
            problem_->setText(QString::fromUtf8("二つのパスコードが同じではありません。もう一度入れてください。"));
            problem_->show();
            // Only the second box is emptied, so the teacher retypes just the repeat.
            passcodeAgain_->clear();
            passcodeAgain_->setFocus();
            return;
        }
        const QByteArray bytes = typed.toUtf8();
        newHash_ = HashPasscode(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
        // When HashPasscode returns no hash, the dialog stays open and shows the problem line.
        if (!newHash_) {
            problem_->setText(QString::fromUtf8("パスコードを決められませんでした。"));
            problem_->show();
            return;
        }
    }
    accept();
}

TeacherChoice SettingsDialog::Chosen() const
{
    TeacherChoice chosen;
    // Chosen reads the widgets directly, but a new passcode appears in it only after a Save that
    // got as far as accept().
    chosen.Drill.ShowRightAnswer = rightAnswer_->isChecked();
    chosen.Drill.Review = review_->isChecked();
    chosen.LongQuestionMinutes = longQuestion_->value();
    chosen.IdleMinutes = idle_->value();
    // Removing the passcode is the choice to go on without one; a new
    // passcode takes that choice back.
    if (removePasscode_->isEnabled() && removePasscode_->isChecked()) {
        chosen.PasscodeHash = std::string();
        chosen.WithoutPasscode = true;
    } else if (newHash_) {
        chosen.PasscodeHash = newHash_;
        chosen.WithoutPasscode = false;
    } else if (offerWithout_) {
        chosen.WithoutPasscode = withoutPasscode_->isChecked();
    }
    return chosen;
}

}  // namespace mirute
