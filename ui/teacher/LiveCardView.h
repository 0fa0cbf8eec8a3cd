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
    QString Stale;      // "10:42 から更新されていません" when its folder cannot be read
    bool NeedsTeacher = false;
    bool Idle = false;

    bool operator==(const LiveCardText&) const = default;
};
// While names are hidden a card shows the pupil's number (`name`), the
// level, the question and the marks: no reason, no red, nothing of the
// question now open and no mistake.
LiveCardText CardText(const QString& name, const LivePupil& pupil, long now, const LiveRules& rules,
                      bool namesHidden = false);
// The time of day "10:42" of seconds since midnight.
QString ClockText(long timeOfDay);

// The level as the pupils' menu names it, blanks run together.
QString LevelMenuName(int level);

// One pupil's card on the いまのようす page, large enough for a projector;
// its text grows with the page (SetScale).
class LiveCardView : public QFrame {
public:
    explicit LiveCardView(QWidget* parent);
    void Show(const LiveCardText& text);
    const LiveCardText& Shown() const { return shown_; }
    // The card's type at `scale` times its size on a 1280 x 720 screen.
    void SetScale(double scale);
    double Scale() const { return scale_; }
    // The pixel size of the name's type.
    int NamePixels() const;

private:
    LiveCardText shown_;
    int look_ = -1;
    double scale_ = 0;
    QLabel* stale_ = nullptr;
    QLabel* name_ = nullptr;
    QLabel* level_ = nullptr;
    QLabel* progress_ = nullptr;
    QLabel* marks_ = nullptr;
    QLabel* now_ = nullptr;
    QLabel* lastWrong_ = nullptr;
    QLabel* reasons_ = nullptr;
};

}  // namespace mirute
