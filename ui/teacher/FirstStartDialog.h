#pragma once
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/platform/TeacherSettingsFile.h"

namespace mirute {

// The teacher's window's first start where no passcode is set, neither in
// the user's settings nor in the school's: before anything of the window
// is made, the teacher sets a passcode (typed twice; only its hash is
// kept) or chooses to go on without one. Either is saved in the user's
// settings file at once, so the question comes only once; 設定 changes it
// later. "やめる" gives up and saves nothing.
class FirstStartDialog : public QDialog {
public:
    FirstStartDialog(const TeacherSettingsFiles& files, const TeacherConfig& shown, QWidget* parent = nullptr);

    QLineEdit* Passcode() const { return passcode_; }
    QLineEdit* PasscodeAgain() const { return passcodeAgain_; }
    QLabel* Problem() const { return problem_; }
    QPushButton* SetButton() const { return set_; }
    // Hidden where the school's settings lock the teacher to a passcode.
    QPushButton* WithoutButton() const { return without_; }
    QPushButton* CancelButton() const { return cancel_; }

private:
    void SetPasscode();
    void GoOnWithout();
    void Save(const TeacherChoice& choice);
    void Say(const char* problem);

    TeacherSettingsFiles files_;
    TeacherConfig shown_;
    QLineEdit* passcode_ = nullptr;
    QLineEdit* passcodeAgain_ = nullptr;
    QLabel* problem_ = nullptr;
    QPushButton* set_ = nullptr;
    QPushButton* without_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace mirute
