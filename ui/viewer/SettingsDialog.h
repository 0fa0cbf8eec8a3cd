#pragma once
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>

#include "core/TeacherSettings.h"

namespace mirute {

// The teacher's settings, one check box each in plain words; "保存" keeps
// the choice, "やめる" leaves everything as it was.
class SettingsDialog : public QDialog {
public:
    SettingsDialog(const TeacherSettings& current, QWidget* parent);

    TeacherSettings Chosen() const;

    QCheckBox* RightAnswerBox() const { return rightAnswer_; }
    QCheckBox* ReviewBox() const { return review_; }
    QPushButton* SaveButton() const { return save_; }
    QPushButton* CancelButton() const { return cancel_; }

private:
    QCheckBox* rightAnswer_ = nullptr;
    QCheckBox* review_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace mirute
