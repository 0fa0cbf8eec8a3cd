/*
 * Builds the dialog that a teacher's first start passes through, and turns its two outcomes into a
 * saved teacher choice. The constructor lays out two masked passcode boxes, a hidden red problem
 * label and three buttons. SetPasscode checks the typed pair and hashes it, and GoOnWithout marks
 * the choice to go on without a passcode; both build a choice from the shown config and hand it to
 * Save. Save closes the dialog with accept only after the settings file is written. A failed
 * check, hash or write keeps the dialog open and shows its reason through Say, and cancel rejects
 * without writing anything.
 */
#include "ui/teacher/FirstStartDialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/platform/Passcode.h"
#include "ui/widgets/Fonts.h"

namespace mirute {

// files_ and shown_ are held by value, so Save and UnchangedChoice do not depend on the caller's
// objects after construction.
FirstStartDialog::FirstStartDialog(const TeacherSettingsFiles& files, const TeacherConfig& shown, QWidget* parent)
    : QDialog(parent), files_(files), shown_(shown)
{
    setObjectName("FirstStartDialog");
    setWindowTitle(QString::fromUtf8("ミルテ 先生用"));
    setFont(MakeFont(FontFace::Default, 16));

    auto* heading = new QLabel(QString::fromUtf8("先生のパスコードを決めてください"), this);
    heading->setObjectName("Heading");
    heading->setFont(MakeFont(FontFace::Default, 20, true));
    auto* why = new QLabel(QString::fromUtf8("この画面では、ドリルの設定を変えたり、全員の記録とまちがいを見たりできます。\n"
                                             "児童が開けないように、パスコードを決めてください。\n"
                                             "次からは、開くときにパスコードを聞きます。"),
                           this);
    why->setWordWrap(true);

    passcode_ = new QLineEdit(this);
    passcode_->setObjectName("Passcode");
    passcodeAgain_ = new QLineEdit(this);
    passcodeAgain_->setObjectName("PasscodeAgain");
    // Both boxes mask what is typed, so the second box is the teacher's only check on the first.
    for (QLineEdit* box : {passcode_, passcodeAgain_}) box->setEchoMode(QLineEdit::Password);
    auto* fields = new QFormLayout;
    fields->addRow(QString::fromUtf8("パスコード"), passcode_);
    fields->addRow(QString::fromUtf8("もう一度"), passcodeAgain_);

    problem_ = new QLabel(this);
    problem_->setObjectName("Problem");
    problem_->setStyleSheet("color: #b00000");
    problem_->setWordWrap(true);
    // Stays hidden until Say puts a problem into it, so a fresh dialog shows no empty red line.
    problem_->hide();

    set_ = new QPushButton(QString::fromUtf8("パスコードを決める"), this);
    set_->setObjectName("Set");
    // Enter in either box runs SetPasscode; the other two buttons turn autoDefault off so that
    // focus landing on them does not take Enter away from Set.
    set_->setDefault(true);
    without_ = new QPushButton(QString::fromUtf8("パスコードなしで使う"), this);
    without_->setObjectName("Without");
    without_->setAutoDefault(false);
    cancel_ = new QPushButton(QString::fromUtf8("やめる"), this);
    cancel_->setObjectName("Cancel");
    cancel_->setAutoDefault(false);
    connect(set_, &QPushButton::clicked, this, [this] { SetPasscode(); });
    connect(without_, &QPushButton::clicked, this, [this] { GoOnWithout(); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto* withoutNote = new QLabel(QString::fromUtf8("パスコードなしで使うと、だれでもこの画面を開けます。\n"
                                                     "どちらを選んでも、あとで「設定」で変えられます。"),
                                   this);
    withoutNote->setObjectName("WithoutNote");
    withoutNote->setWordWrap(true);
    // A school that locks the choice to go without a passcode off asks
    // every teacher for one.
    if (shown.WithoutPasscode.Locked) {
        // With the school's lock, no way past the passcode is offered; Set and cancel remain.
        without_->hide();
        withoutNote->setText(QString::fromUtf8("学校の設定で、パスコードが必要です。"));
    }

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(set_);
    buttons->addWidget(without_);
    buttons->addStretch();
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(why);
    layout->addSpacing(8);
    layout->addLayout(fields);
    layout->addWidget(problem_);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->addWidget(withoutNote);
    setMinimumWidth(760);
}

void FirstStartDialog::Say(const char* problem)
{
    problem_->setText(QString::fromUtf8(problem));
    problem_->show();
}

void FirstStartDialog::SetPasscode()
{
    const QString typed = passcode_->text();
    // An empty passcode is refused before the comparison, so two empty boxes do not count as a
    // match.
    if (typed.isEmpty()) {
        Say("パスコードを入れてください。");
        passcode_->setFocus();
        return;
    }
    if (typed != passcodeAgain_->text()) {
        Say("二つのパスコードが同じではありません。もう一度入れてください。");
        // Only the second box is cleared, so the teacher retypes just the confirmation.
        passcodeAgain_->clear();
        passcodeAgain_->setFocus();
        return;
    }
    // The hash is taken over the UTF-8 bytes of the text, passed with an explicit length rather
    // than relying on a terminator.
    const QByteArray bytes = typed.toUtf8();
    const std::optional<std::string> hash =
        HashPasscode(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    // When no hash can be made, nothing is saved and the dialog stays open.
    if (!hash) {
        Say("パスコードを決められませんでした。");
        return;
    }
    // The choice starts from what the shown config already holds, and only PasscodeHash is set
    // here.
    TeacherChoice choice = UnchangedChoice(shown_);
    choice.PasscodeHash = *hash;
    Save(choice);
}

void FirstStartDialog::GoOnWithout()
{
    TeacherChoice choice = UnchangedChoice(shown_);
    // As in SetPasscode, only this one field differs from the shown choice.
    choice.WithoutPasscode = true;
    Save(choice);
}

void FirstStartDialog::Save(const TeacherChoice& choice)
{
    // Nothing opens on a choice that is not kept: the next start would
    // ask again, and a passcode the teacher believes set would not be.
    if (!SaveTeacherChoice(files_, shown_, choice)) {
        Say("設定をファイルに保存できませんでした。");
        return;
    }
    accept();
}

}  // namespace mirute
