#pragma once
#include <optional>
#include <string>

#include "records/summary/ClassSummary.h"

namespace mirute {

// A day is looked at only with this many finished questions (of sets that
// are no review): fewer say too little about a pupil.
constexpr long StuckMinimumQuestions = 10;
// One kind of mistake is a pattern only among this many wrong answers of
// the day or more: with fewer, nearly every pupil's usual slips make one
// kind "half or more".
constexpr long StuckMinimumWrongAnswers = 5;

// Why a pupil seems stuck on their last day with enough questions.
struct StuckFlag {
    std::string Day;                   // "YYYY-MM-DD"
    bool LowFirstTry = false;          // right at the first try under 50 %
    bool BelowUsual = false;           // 20 points or more under the median of their earlier such days
    std::optional<Mistake> OneKind;    // a kind other than 計算 making half or more of the day's wrong answers
    long FirstTryTenths = 0;           // the day's first-try share in tenths of a percent
    std::optional<long> UsualTenths;   // that median in tenths of a percent; none without earlier days
};

// The flag of the pupil's last day with at least StuckMinimumQuestions
// finished questions; nullopt when there is no such day or none of the
// three reasons holds on it.
std::optional<StuckFlag> FindStuck(const PupilSummary& pupil);

// How serious the flag is: 3 when under 50 % at the first try, 2 for a
// drop from the pupil's usual, 1 for one kind of mistake only; 0 for none.
int StuckRank(const std::optional<StuckFlag>& flag);

// The day and the reasons in words for the teacher, the most serious first,
// for example "12/10 1回目で正解が50%未満、「小数点の位置」が多い".
std::string StuckWords(const StuckFlag& flag);

}  // namespace mirute
