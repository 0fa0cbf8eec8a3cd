/*
 * Builds a dialog with two check boxes set from the settings it is given, and reads them back
 * through Chosen. Save accepts the dialog and cancel rejects it. Chosen reads the boxes as they
 * stand when it is called, so only the exec result tells a saved choice from a dropped one.
 */
#include "ui/viewer/SettingsDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/Fonts.h"

namespace mirute {

SettingsDialog::SettingsDialog(const TeacherSettings& current, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromUtf8("設定"));
    setFont(MakeFont(FontFace::Default, 16));

    auto* intro = new QLabel(QString::fromUtf8("この設定は、すぐに三つの席すべてに使われます。"), this);
    rightAnswer_ = new QCheckBox(QString::fromUtf8("3回まちがえた問題の答えを見せる"), this);
    rightAnswer_->setObjectName("ShowRightAnswer");
    rightAnswer_->setChecked(current.ShowRightAnswer);
    review_ = new QCheckBox(QString::fromUtf8("まちがいなおしボタンを出す"), this);
    review_->setObjectName("Review");
    review_->setChecked(current.Review);

    save_ = new QPushButton(QString::fromUtf8("保存"), this);
    save_->setObjectName("Save");
    cancel_ = new QPushButton(QString::fromUtf8("やめる"), this);
    cancel_->setObjectName("Cancel");
    // Save is the default button, so Enter accepts the dialog just as clicking Save does.
    save_->setDefault(true);
    connect(save_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addSpacing(8);
    layout->addWidget(rightAnswer_);
    layout->addWidget(review_);
    layout->addSpacing(8);
    layout->addLayout(buttons);
}

TeacherSettings SettingsDialog::Chosen() const
{
    // Starts from a default TeacherSettings and sets only the two fields the boxes show, so any
    // other field keeps its default rather than the value given to the constructor.
    TeacherSettings chosen;
    chosen.ShowRightAnswer = rightAnswer_->isChecked();
    chosen.Review = review_->isChecked();
    return chosen;
}

}  // namespace mirute
