/*
 * Builds the teacher passcode prompt and checks what is typed against the stored hash. ひらく runs
 * Check, which accepts the dialog on a match. On a mismatch it shows the red problem line, empties
 * the box and puts the focus back, so the dialog stays open for another try. やめる rejects the
 * dialog.
 */
#include "ui/teacher/PasscodeDialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/widgets/Fonts.h"
#include "ui/platform/Passcode.h"

namespace mirute {

PasscodeDialog::PasscodeDialog(const std::string& hash, QWidget* parent) : QDialog(parent), hash_(hash)
{
    setObjectName("PasscodeDialog");
    setWindowTitle(QString::fromUtf8("ミルテ 先生用"));
    setFont(MakeFont(FontFace::Default, 16));

    auto* ask = new QLabel(QString::fromUtf8("先生のパスコードを入れてください。"), this);
    passcode_ = new QLineEdit(this);
    passcode_->setObjectName("Passcode");
    passcode_->setEchoMode(QLineEdit::Password);
    problem_ = new QLabel(this);
    problem_->setObjectName("Problem");
    problem_->setStyleSheet("color: #b00000");
    problem_->hide();
    ok_ = new QPushButton(QString::fromUtf8("ひらく"), this);
    ok_->setObjectName("Ok");
    // As the default button, ひらく also runs Check when Enter is pressed in the passcode box.
    ok_->setDefault(true);
    cancel_ = new QPushButton(QString::fromUtf8("やめる"), this);
    cancel_->setObjectName("Cancel");
    connect(ok_, &QPushButton::clicked, this, [this] { Check(); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ask);
    layout->addWidget(passcode_);
    layout->addWidget(problem_);
    layout->addLayout(buttons);
}

void PasscodeDialog::Check()
{
    // PasscodeMatches gets the typed text as UTF-8 bytes with an explicit length. The string_view
    // points into typed, so typed must stay alive for the whole call.
    const QByteArray typed = passcode_->text().toUtf8();
    if (PasscodeMatches(hash_, std::string_view(typed.constData(), static_cast<size_t>(typed.size())))) {
        accept();
        return;
    }
    problem_->setText(QString::fromUtf8("パスコードがちがいます。もう一度入れてください。"));
    problem_->show();
    // A wrong try leaves the box empty for the next one, while the problem line stays shown for as
    // long as the dialog is open.
    passcode_->clear();
    passcode_->setFocus();
}

}  // namespace mirute
