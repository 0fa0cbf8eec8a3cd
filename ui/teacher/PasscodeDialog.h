#pragma once
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

namespace mirute {

// Asks for the teacher's passcode before the teacher's window shows
// anything. A wrong passcode says so and asks again; "やめる" gives up.
class PasscodeDialog : public QDialog {
public:
    PasscodeDialog(const std::string& hash, QWidget* parent = nullptr);

    QLineEdit* Passcode() const { return passcode_; }
    QLabel* Problem() const { return problem_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

private:
    void Check();

    std::string hash_;
    QLineEdit* passcode_ = nullptr;
    QLabel* problem_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace mirute
