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

struct Totals {
    std::array<long, QuestionMarks> Marks{};
    SecondsTally Seconds;   // of the finished questions
    std::array<long, MistakeKinds> Mistakes{};

    void AddQuestion(QuestionMark mark, long seconds);
    long Finished() const;   // ○ + △ + ×
};

struct PupilSummary {
    long Files = 0;
    Totals All;
    std::map<int, Totals> Levels;   // the levels the pupil started a set of
};

// Pupils by name, in the order of the names' bytes.
using ClassSummary = std::map<std::string, PupilSummary>;

}  // namespace mirute
