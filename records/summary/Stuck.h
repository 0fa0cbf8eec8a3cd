#pragma once
#include <optional>
#include <string>

#include "records/summary/ClassSummary.h"

namespace mirute {

// A day is looked at only with this many finished questions (of sets that
// are no review): fewer say too little about a pupil.
constexpr long StuckMinimumQuestions = 10;
// One kind of mistake is a pattern only among this many wrong answers or
// more; a single slip is always "half or more".
constexpr long StuckMinimumWrongAnswers = 3;

// Why a pupil seems stuck on their last day with enough questions.
struct StuckFlag {
    std::string Day;                   // "YYYY-MM-DD"
    bool LowFirstTry = false;          // right at the first try under 50 %
    bool BelowUsual = false;           // 20 points or more under the median of their earlier such days
    std::optional<Mistake> OneKind;    // a kind making half or more of the day's wrong answers
    long FirstTryTenths = 0;           // the day's first-try share in tenths of a percent
    std::optional<long> UsualTenths;   // that median in tenths of a percent; none without earlier days
};

// The flag of the pupil's last day with at least StuckMinimumQuestions
// finished questions; nullopt when there is no such day or none of the
// three reasons holds on it.
std::optional<StuckFlag> FindStuck(const PupilSummary& pupil);

// The reasons in words for the teacher, joined by "、", for example
// "一回正解率が50%未満、小数点の位置が多い".
std::string StuckWords(const StuckFlag& flag);

}  // namespace mirute
