#pragma once
#include <QFrame>
#include <QLabel>
#include <vector>

#include "records/live/LivePupil.h"

namespace mirute {

// What one card shows, worked out from a pupil's live state; kept apart
// from the widget so a test can read it without looking at pixels.
struct LiveCardText {
    QString Name;
    QString Level;      // as the level menu names it, or メニュー
    QString Progress;   // "3問目 / 8"
    QString Marks;      // "○△×"
    QString Now;        // tries on the question now and how long it is open
    QString LastWrong;  // "8.6 ÷ 3 → 2.6"
    QString Reasons;    // why the pupil needs the teacher, or empty
    bool NeedsTeacher = false;
    bool Idle = false;

    bool operator==(const LiveCardText&) const = default;
};
LiveCardText CardText(const QString& name, const LivePupil& pupil, long now, const LiveRules& rules);

// The level as the pupils' menu names it, blanks run together.
QString LevelMenuName(int level);

// One pupil's card on the いまのようす page, large enough for a projector.
class LiveCardView : public QFrame {
public:
    explicit LiveCardView(QWidget* parent);
    void Show(const LiveCardText& text);
    const LiveCardText& Shown() const { return shown_; }

private:
    LiveCardText shown_;
    int look_ = -1;
    QLabel* name_ = nullptr;
    QLabel* level_ = nullptr;
    QLabel* progress_ = nullptr;
    QLabel* marks_ = nullptr;
    QLabel* now_ = nullptr;
    QLabel* lastWrong_ = nullptr;
    QLabel* reasons_ = nullptr;
};

}  // namespace mirute
