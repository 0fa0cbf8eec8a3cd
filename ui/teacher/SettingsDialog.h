#pragma once
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "ui/platform/TeacherSettingsFile.h"

namespace mirute {

// The teacher's settings, one check box each in plain words, and the
// teacher's passcode: set, changed or removed. A setting the school has
// locked shows greyed, with "学校の設定" beside it. "保存" keeps the
// choice, "やめる" leaves everything as it was.
class SettingsDialog : public QDialog {
public:
    SettingsDialog(const TeacherConfig& shown, QWidget* parent);

    // What was chosen; after 保存, a new passcode is here as its hash.
    TeacherChoice Chosen() const;
    const TeacherConfig& Shown() const { return shown_; }

    QCheckBox* RightAnswerBox() const { return rightAnswer_; }
    QCheckBox* ReviewBox() const { return review_; }
    QLineEdit* NewPasscode() const { return newPasscode_; }
    QLineEdit* PasscodeAgain() const { return passcodeAgain_; }
    QCheckBox* RemovePasscodeBox() const { return removePasscode_; }
    // Shown where no passcode is set: the teacher's choice to go on without.
    QCheckBox* WithoutPasscodeBox() const { return withoutPasscode_; }
    QSpinBox* LongQuestionBox() const { return longQuestion_; }
    QSpinBox* IdleBox() const { return idle_; }
    QLabel* Problem() const { return problem_; }
    QPushButton* SaveButton() const { return save_; }
    QPushButton* CancelButton() const { return cancel_; }

private:
    void Save();

    TeacherConfig shown_;
    std::optional<std::string> newHash_;
    QCheckBox* rightAnswer_ = nullptr;
    QCheckBox* review_ = nullptr;
    QLineEdit* newPasscode_ = nullptr;
    QLineEdit* passcodeAgain_ = nullptr;
    QCheckBox* removePasscode_ = nullptr;
    QCheckBox* withoutPasscode_ = nullptr;
    bool offerWithout_ = false;
    QSpinBox* longQuestion_ = nullptr;
    QSpinBox* idle_ = nullptr;
    QLabel* problem_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace mirute
