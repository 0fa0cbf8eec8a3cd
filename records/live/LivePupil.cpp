#include "records/live/LivePupil.h"

#include "records/RecordLineReader.h"

#include <optional>

namespace mirute {
namespace {

constexpr long Day = 24 * 3600;

bool IsSetSize(size_t n) { return n == 5 || n == 8 || n == 10; }

// The places of a level's answers: hundredths at level 6, whole numbers at
// the review levels 9 and 10, tenths elsewhere.
int ScalePlaces(int level)
{
    if (level == 6) return 2;
    if (level == 9 || level == 10) return 0;
    return 1;
}

// A decimal as its digits without the point, and its places; nullopt for a
// number too long for this check.
struct Scaled {
    unsigned long long Digits = 0;
    int Places = 0;
};

std::optional<Scaled> ReadDecimal(std::string_view text)
{
    Scaled value;
    bool point = false;
    int digits = 0;
    for (char c : text) {
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') break;
        if (++digits > 12) return std::nullopt;
        value.Digits = value.Digits * 10 + static_cast<unsigned>(c - '0');
        if (point) ++value.Places;
    }
    return value;
}

unsigned long long TenTo(int n)
{
    unsigned long long p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

}  // namespace

WrongRemainder RemainderOfWrongTry(int level, std::string_view problemText, std::string_view typedText)
{
    // The drill refuses these forms whatever they read as.
    if (typedText.starts_with('.') || (typedText.ends_with('0') && typedText.find('.') != std::string_view::npos))
        return WrongRemainder::NotKnown;
    const std::optional<ProblemNumbers> problem = ReadProblemText(problemText);
    if (!problem) return WrongRemainder::NotKnown;
    const std::optional<Scaled> typed = ReadDecimal(typedText), dividend = ReadDecimal(problem->Dividend),
                                divisor = ReadDecimal(problem->Divisor);
    const int places = ScalePlaces(level);
    if (!typed || !dividend || !divisor || divisor->Digits == 0 || typed->Places > places) return WrongRemainder::NotKnown;
    // The quotient and the dividend at the level's places, as whole numbers:
    // q = Q / 10^places, D = M / 10^places.
    const unsigned long long q = typed->Digits * TenTo(places - typed->Places);
    const unsigned long long m = dividend->Digits * TenTo(places) / TenTo(dividend->Places);
    if (dividend->Digits * TenTo(places) % TenTo(dividend->Places) != 0) return WrongRemainder::NotKnown;
    const unsigned long long b = divisor->Digits;
    if (q * b == m) return WrongRemainder::TypedWhereNone;
    if (q == m / b) return WrongRemainder::NotTheRightOne;
    return WrongRemainder::NotKnown;
}

long SecondsBetween(long from, long to)
{
    return ((to - from) % Day + Day) % Day;
}

void LivePupil::Feed(std::string_view line)
{
    const ReadLine read = ReadRecordLine(line);
    switch (read.Kind) {
    case LineKind::Header:
        // A sign-in again in the same file: a card afresh.
        Reset();
        name_ = std::string(read.PupilName);
        break;
    case LineKind::Start: {
        if (inSet_ && IsSetSize(marks_.size())) signInQuestions_ = std::max(signInQuestions_, int(marks_.size()));
        // Until its first answer a set of the same level as one with misses
        // may be that set's review; its first problem tells.
        if (!inSet_ || !marks_.empty()) {
            lastSetLevel_ = level_;
            lastSetMissed_.clear();
            for (size_t i = 0; i < marks_.size(); ++i)
                if (marks_[i] != LiveMark::Right) lastSetMissed_.push_back(problems_[i]);
        }
        level_ = read.Level;
        inSet_ = true;
        review_ = false;
        marks_.clear();
        problems_.clear();
        tries_ = 0;
        problem_.clear();
        setStart_ = questionSince_ = lastLineAt_ = read.TimeOfDay;
        if (firstTimeOfDay_ < 0) firstTimeOfDay_ = read.TimeOfDay;
        break;
    }
    case LineKind::Answer: {
        if (!inSet_) break;
        const long at = setStart_ >= 0 ? (setStart_ + read.LevelSeconds) % Day : -1;
        lastLineAt_ = at;
        const std::string problem(read.Problem);
        if (marks_.empty() && tries_ == 0) {
            review_ = level_ == lastSetLevel_ && !lastSetMissed_.empty() && lastSetMissed_.front() == problem;
            reviewQuestions_ = review_ ? static_cast<int>(lastSetMissed_.size()) : 0;
        }
        problem_ = problem;
        if (read.Right) {
            Close(tries_ == 0 ? LiveMark::Right : LiveMark::RightLater, at);
        } else {
            ++tries_;
            lastWrongProblem_ = problem;
            lastWrongTyped_ = std::string(read.Typed);
            lastWrongRemainder_ = RemainderOfWrongTry(level_, read.Problem, read.Typed);
            if (tries_ == 3) Close(LiveMark::Missed, at);
        }
        break;
    }
    case LineKind::Menu:
        if (inSet_ && !review_ && IsSetSize(marks_.size()))
            signInQuestions_ = std::max(signInQuestions_, int(marks_.size()));
        lastSetLevel_ = level_;
        lastSetMissed_.clear();
        for (size_t i = 0; i < marks_.size(); ++i)
            if (marks_[i] != LiveMark::Right) lastSetMissed_.push_back(problems_[i]);
        inSet_ = false;
        tries_ = 0;
        lastLineAt_ = read.TimeOfDay;
        if (firstTimeOfDay_ < 0) firstTimeOfDay_ = read.TimeOfDay;
        break;
    case LineKind::Other: return;
    }
    ++lines_;
}

void LivePupil::Close(LiveMark mark, long at)
{
    marks_.push_back(mark);
    problems_.push_back(problem_);
    tries_ = 0;
    questionSince_ = at;
}

int LivePupil::QuestionsInSet() const
{
    if (review_) return reviewQuestions_;
    return signInQuestions_;
}

std::vector<NeedReason> LivePupil::NeedsTeacher(long now, const LiveRules& rules) const
{
    std::vector<NeedReason> reasons;
    if (!inSet_) return reasons;
    // The last question closed was missed a third time, and no answer
    // has come to the next one yet.
    if (!marks_.empty() && marks_.back() == LiveMark::Missed && tries_ == 0) reasons.push_back(NeedReason::MissedThreeTimes);
    if (marks_.size() >= 2 && marks_.back() == LiveMark::Missed && marks_[marks_.size() - 2] == LiveMark::Missed)
        reasons.push_back(NeedReason::TwoMissedInARow);
    if (questionSince_ >= 0 && SecondsBetween(questionSince_, now) > rules.LongQuestionSeconds)
        reasons.push_back(NeedReason::LongOnOneQuestion);
    return reasons;
}

void LivePupil::SignedInAt(long timeOfDay)
{
    if (firstTimeOfDay_ < 0) signedInAt_ = timeOfDay;
}

bool LivePupil::Idle(long now, const LiveRules& rules) const
{
    if (inSet_) return false;
    // Since the menu line, or since the sign-in where no level was started.
    const long quietSince = lastLineAt_ >= 0 ? lastLineAt_ : signedInAt_;
    return quietSince >= 0 && SecondsBetween(quietSince, now) > rules.IdleSeconds;
}

}  // namespace mirute
