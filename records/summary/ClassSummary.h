#pragma once
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "records/summary/Mistakes.h"

namespace mirute {

// How a question ended: ○ right at once, △ right later, × three times
// wrong, or unfinished when its set ended first.
enum class QuestionMark { Right, LaterRight, Wrong, Unfinished };
constexpr int QuestionMarks = 4;

// Counts of whole seconds. Its size follows the longest time seen, never
// the number of questions.
class SecondsTally {
public:
    void Add(long seconds);
    void Add(const SecondsTally& other);
    long Count() const { return count_; }
    // The median in tenths of a second (the mean of the two middle values
    // when the count is even); nullopt when empty.
    std::optional<long> MedianTenths() const;

private:
    long ValueAt(long index) const;   // the index-th smallest value, from 0

    std::vector<long> small_;        // counts of 0 to SmallLimit - 1 seconds
    std::map<long, long> large_;     // counts of longer times
    long count_ = 0;
};

// The marks, seconds and mistakes are of sets that are no review; a review
// set (one that asks the misses of the set before it again) only adds its
// questions to Reviewed, since its answers were just shown.
struct Totals {
    std::array<long, QuestionMarks> Marks{};
    SecondsTally Seconds;   // of the finished questions
    std::array<long, MistakeKinds> Mistakes{};
    long Reviewed = 0;      // questions of review sets

    void AddQuestion(QuestionMark mark, long seconds);
    void Add(const Totals& other);
    long Finished() const;   // ○ + △ + ×
    long WrongAnswers() const;   // the wrong answer lines behind Mistakes
};

struct PupilSummary {
    long Files = 0;   // the record files holding a lesson of the pupil
    Totals All;
    std::map<int, Totals> Levels;         // the levels the pupil started a set of
    std::map<std::string, Totals> Days;   // by "YYYY-MM-DD", the days the pupil started a set on
};

// Pupils by name, in the order of the names' bytes.
using ClassSummary = std::map<std::string, PupilSummary>;

}  // namespace mirute
