/*
 * Tallies answer times in whole seconds and adds up marks, mistakes and reviews in totals that
 * merge across sets or pupils. Times under 4096 seconds are counted in a vector indexed by the
 * second, longer ones in a map, and the median is found by walking the counts in ascending order.
 */
#include "records/summary/ClassSummary.h"

namespace mirute {
namespace {

constexpr long SmallLimit = 4096;

}  // namespace

void SecondsTally::Add(long seconds)
{
    if (seconds < 0) seconds = 0;
    if (seconds < SmallLimit) {
        if (static_cast<size_t>(seconds) >= small_.size()) small_.resize(seconds + 1, 0);
        ++small_[seconds];
    } else {
        ++large_[seconds];
    }
    ++count_;
}

void SecondsTally::Add(const SecondsTally& other)
{
    if (other.small_.size() > small_.size()) small_.resize(other.small_.size(), 0);
    for (size_t s = 0; s < other.small_.size(); ++s) small_[s] += other.small_[s];
    for (const auto& [seconds, count] : other.large_) large_[seconds] += count;
    count_ += other.count_;
}

// index counts from 0 over all values in ascending order; past the end gives 0.
long SecondsTally::ValueAt(long index) const
{
    for (size_t s = 0; s < small_.size(); ++s) {
        if (index < small_[s]) return static_cast<long>(s);
        index -= small_[s];
    }
    for (const auto& [seconds, count] : large_) {
        if (index < count) return seconds;
        index -= count;
    }
    return 0;
}

std::optional<long> SecondsTally::MedianTenths() const
{
    if (count_ == 0) return std::nullopt;
    // In tenths: counts of 3, 5 and 8 give 50; of 3, 5, 8 and 10 give (5+8)*5 = 65.
    if (count_ % 2 == 1) return ValueAt(count_ / 2) * 10;
    return (ValueAt(count_ / 2 - 1) + ValueAt(count_ / 2)) * 5;
}

void Totals::AddQuestion(QuestionMark mark, long seconds)
{
    ++Marks[static_cast<size_t>(mark)];
    // An Unfinished question counts among the marks but adds no time.
    if (mark != QuestionMark::Unfinished) Seconds.Add(seconds);
}

void Totals::Add(const Totals& other)
{
    for (size_t m = 0; m < Marks.size(); ++m) Marks[m] += other.Marks[m];
    Seconds.Add(other.Seconds);
    for (size_t k = 0; k < Mistakes.size(); ++k) Mistakes[k] += other.Mistakes[k];
    Reviewed += other.Reviewed;
}

long Totals::WrongAnswers() const
{
    long sum = 0;
    for (long count : Mistakes) sum += count;
    return sum;
}

long Totals::Finished() const
{
    return Marks[0] + Marks[1] + Marks[2];
}

}  // namespace mirute
