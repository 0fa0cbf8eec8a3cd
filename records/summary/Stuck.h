#pragma once
#include <optional>
#include <string>

#include "records/summary/ClassSummary.h"

namespace mirute {

// The flag means "needs me": it picks out the few pupils a teacher should
// go to, not every pupil whose numbers move from day to day.
//
// A day is looked at only with this many finished questions (of sets that
// are no review): fewer say too little about a pupil.
constexpr long StuckMinimumQuestions = 10;
// One kind of mistake is a pattern only among this many wrong answers of
// the day or more: with fewer, nearly every pupil's usual slips make one
// kind "half or more".
constexpr long StuckMinimumWrongAnswers = 5;
// A pupil right at the first try this often (in percent), on the day or
// over all their records, is never flagged for one kind of mistake alone.
constexpr long StuckOneKindBelowPercent = 80;

// Why a pupil seems stuck on their last day with enough questions.
struct StuckFlag {
    std::string Day;                   // "YYYY-MM-DD"
    bool LowFirstTry = false;          // right at the first try under 50 %
    // 20 points or more under the median of their earlier such days, and by
    // more than chance explains on a day of that many questions (twice the
    // spread of the day's share around the usual one).
    bool BelowUsual = false;
    // A kind other than 計算 making half or more of the day's wrong answers
    // (among StuckMinimumWrongAnswers or more) and of all the pupil's wrong
    // answers (where あまりがちがう and あまりはない count as one): a habit,
    // not one day's chance. Named with another reason;
    // alone it flags only a pupil under StuckOneKindBelowPercent.
    std::optional<Mistake> OneKind;
    long FirstTryTenths = 0;           // the day's first-try share in tenths of a percent
    std::optional<long> UsualTenths;   // that median in tenths of a percent; none without earlier days
};

// The flag of the pupil's last day with at least StuckMinimumQuestions
// finished questions; nullopt when there is no such day, when none of the
// three reasons holds on it, or when only one kind of mistake does and the
// pupil is right at the first try StuckOneKindBelowPercent of the time or
// more (on the day or over all records).
std::optional<StuckFlag> FindStuck(const PupilSummary& pupil);

// How serious the flag is: 3 when under 50 % at the first try, 2 for a
// drop from the pupil's usual, 1 for one kind of mistake only; 0 for none.
int StuckRank(const std::optional<StuckFlag>& flag);

// The day and the reasons in words for the teacher, the most serious first,
// for example "12/10 1回目で正解が50%未満、「小数点の位置」が多い".
std::string StuckWords(const StuckFlag& flag);

}  // namespace mirute
