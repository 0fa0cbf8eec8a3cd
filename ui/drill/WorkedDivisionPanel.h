#pragma once
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <string>
#include <vector>

#include "problems/WorkedDivision.h"
#include "ui/drill/WrittenDivisionView.h"

namespace mirute {

class Canvas;

// A step's caption, its lines broken only between the step's phrases at
// the width and font it is shown at.
class CaptionLabel : public QLabel {
public:
    using QLabel::QLabel;
    void SetPhrases(std::vector<std::string> phrases);
    const std::vector<std::string>& Lines() const { return lines_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Wrap();
    std::vector<std::string> phrases_;
    std::vector<std::string> lines_;
};

// "やりかた": the worked division of a seat's missed problem, over the seat's
// row. The written form on the left; the step's caption and the buttons to
// step through it on the right, and at the last step the answer as it is
// typed. It only covers the row: the question under it, its boxes and its
// clock carry on unchanged, and the other seats are not held up.
class WorkedDivisionPanel : public QFrame {
public:
    WorkedDivisionPanel(Canvas* canvas, const QString& name, const QRect& design);

    void SetDivision(WorkedDivision division);
    // From the first step, above everything in the row. Opening it again
    // while it is open changes nothing.
    void Open();
    void Close();
    void Next();
    void Back();

    int Step() const { return step_; }
    int StepCount() const { return static_cast<int>(division_.steps.size()); }
    const WorkedDivision& Division() const { return division_; }

    WrittenDivisionView* View() const { return view_; }
    CaptionLabel* Caption() const { return caption_; }
    QLabel* Answer() const { return answer_; }
    QLabel* Counter() const { return counter_; }
    QPushButton* BackButton() const { return back_; }
    QPushButton* NextButton() const { return next_; }
    QPushButton* CloseButton() const { return close_; }

private:
    void ShowStep(int step);

    WorkedDivision division_;
    int step_ = 0;
    WrittenDivisionView* view_ = nullptr;
    CaptionLabel* caption_ = nullptr;
    QLabel* answer_ = nullptr;
    QLabel* counter_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* close_ = nullptr;
    QPointer<QWidget> focusBefore_;   // the seat's answer box that had the keyboard
};

}  // namespace mirute
