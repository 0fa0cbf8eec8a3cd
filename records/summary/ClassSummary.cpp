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
    if (count_ % 2 == 1) return ValueAt(count_ / 2) * 10;
    return (ValueAt(count_ / 2 - 1) + ValueAt(count_ / 2)) * 5;
}

void Totals::AddQuestion(QuestionMark mark, long seconds)
{
    ++Marks[static_cast<size_t>(mark)];
    if (mark != QuestionMark::Unfinished) Seconds.Add(seconds);
}

long Totals::Finished() const
{
    return Marks[0] + Marks[1] + Marks[2];
}

}  // namespace mirute
