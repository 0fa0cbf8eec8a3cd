#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace mirute {

// A question's mark, as the result picture shows it.
enum class LiveMark { Right, RightLater, Missed };   // ○ △ ×

// Why a pupil needs the teacher now, most pressing first.
enum class NeedReason { MissedThreeTimes, TwoMissedInARow, LongOnOneQuestion };

// What a wrong try's typed quotient says of its remainder. A record keeps
// only the quotient of a wrong try, so a right quotient marked wrong means
// the remainder was wrong: typed where the problem divides out, or not the
// right one.
enum class WrongRemainder { NotKnown, TypedWhereNone, NotTheRightOne };

// The teacher's thresholds; the defaults are the teacher's settings'.
struct LiveRules {
    long LongQuestionSeconds = 120;
    long IdleSeconds = 300;
};

// One pupil during the lesson, read from the lines of the record file as
// they come. Times are seconds since midnight, taken from the lines
// themselves (a start or menu line's time, a start's time plus an answer's
// seconds since the start), so a file read late says the same as one read
// line by line.
class LivePupil {
public:
    // One record line, decoded, without its line end. A line of no known
    // kind changes nothing.
    void Feed(std::string_view line);
    // The file was started afresh (a new sign-in) or shrank: forget all.
    void Reset() { *this = LivePupil(); }

    const std::string& Name() const { return name_; }
    bool InSet() const { return inSet_; }
    int Level() const { return level_; }
    bool Review() const { return review_; }
    // The question now open, from 1; 0 outside a set.
    int Question() const { return inSet_ ? static_cast<int>(marks_.size()) + 1 : 0; }
    // Questions in this set, where the sign-in's earlier sets or a review
    // tell it; 0 when not known yet.
    int QuestionsInSet() const;
    const std::vector<LiveMark>& Marks() const { return marks_; }
    // Wrong tries on the question now open.
    int Tries() const { return tries_; }
    const std::string& Problem() const { return problem_; }
    // The latest wrong answer: its problem and the quotient typed.
    const std::string& LastWrongProblem() const { return lastWrongProblem_; }
    const std::string& LastWrongTyped() const { return lastWrongTyped_; }
    // Whether that quotient was the right one, and so the remainder wrong.
    WrongRemainder LastWrongRemainder() const { return lastWrongRemainder_; }
    long QuestionOpenSince() const { return questionSince_; }
    long LastLineAt() const { return lastLineAt_; }
    long Lines() const { return lines_; }
    // The time of the first line with a time (a start or a menu line) since
    // the sign-in; -1 before there is one.
    long FirstTimeOfDay() const { return firstTimeOfDay_; }
    // Tells when the sign-in was, for a pupil whose file holds only its
    // header line yet (the header carries no time; its file's write time
    // does). Ignored once a line with a time has come.
    void SignedInAt(long timeOfDay);

    // A question open longer than the long-question time stays a reason for
    // as long as it is open.
    std::vector<NeedReason> NeedsTeacher(long now, const LiveRules& rules) const;
    // With no question open (at the menu, or signed in without a level)
    // for longer than the idle time. A pupil with a question open is never
    // idle, however long it has been open.
    bool Idle(long now, const LiveRules& rules) const;

private:
    void Close(LiveMark mark, long at);

    std::string name_;
    int level_ = 0;
    bool inSet_ = false;
    bool review_ = false;
    int reviewQuestions_ = 0;
    int signInQuestions_ = 0;   // the most questions a set of this sign-in had
    std::vector<LiveMark> marks_;
    std::vector<std::string> problems_;        // of this set's questions, in order
    std::vector<std::string> lastSetMissed_;   // △ and × problems of the set before
    int lastSetLevel_ = 0;
    int tries_ = 0;
    std::string problem_;
    std::string lastWrongProblem_, lastWrongTyped_;
    WrongRemainder lastWrongRemainder_ = WrongRemainder::NotKnown;
    long setStart_ = -1;
    long questionSince_ = -1;
    long lastLineAt_ = -1;
    long firstTimeOfDay_ = -1;
    long signedInAt_ = -1;
    long lines_ = 0;
};

// The remainder a wrong try's quotient shows at a level (1 to 6, 8, 9, 10),
// from the problem text and the quotient as typed: TypedWhereNone when the
// quotient, in a form the drill takes and to no more places than the level
// asks, divides the problem out exactly; NotTheRightOne when it is the
// level's right quotient of a problem that leaves a remainder.
WrongRemainder RemainderOfWrongTry(int level, std::string_view problem, std::string_view typed);

// Seconds from `from` to `to` on the clock of one day, across midnight.
long SecondsBetween(long from, long to);

}  // namespace mirute
