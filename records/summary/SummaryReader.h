#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "records/summary/ClassSummary.h"
#include "records/summary/RightAnswer.h"

namespace mirute {

struct ReadCounts {
    long Files = 0;
    long Lines = 0;
    long Skipped = 0;
};

// One wrong answer line, as read. The views last only for the call.
struct WrongAnswer {
    std::string_view Pupil;
    std::string_view FileName;
    int Level = 0;
    std::string_view Problem;   // without its trailing blank
    std::string_view Typed;     // the quotient as typed
    RightAnswer Right;
    Mistake Kind = Mistake::Calculation;
    bool InReview = false;      // the line belongs to a review set
    std::string_view Day;       // the file's day, "YYYY-MM-DD", or empty
    long Line = 0;              // the line's place in its file, from 1
};
using WrongAnswerSink = std::function<void(const WrongAnswer&)>;

// Reads record files one at a time into per-pupil totals. A set begins at
// a start line and ends at a menu line, the next start line, a header line
// or the end of the file; a question is a run of answer lines of one set
// with the same problem text, ended by its ○ line or its third × line.
// Lines that fit no kind, cannot be decoded, or cannot be placed (before
// any header line, answer lines outside a set) are skipped and counted.
//
// A set is a review of the set just before it in the same file and
// sign-in when it is of the same level, has at least one question, and
// its problems, in order, begin the list of that set's △ and × problems.
// A review's questions count only as Reviewed; its wrong answers still
// reach the sink, marked InReview, once the set is known to be one.
class SummaryReader {
public:
    explicit SummaryReader(WrongAnswerSink sink = {}) : sink_(std::move(sink)) {}

    // One whole file's bytes, in code page 932, of the given day
    // ("YYYY-MM-DD"; an empty day adds to no Days entry). A header line
    // followed by no line of its lesson (a sign-in and nothing more, as a
    // sign-in refused for a missing folder leaves) is no lesson: it counts
    // in no pupil's Files and adds no pupil. Returns the pupils whose
    // lessons the file holds (views of names kept in Summary()).
    std::vector<std::string_view> ReadRecordBytes(std::string_view bytes, std::string_view fileName,
                                                  std::string_view day = {});
    // Counts a file that could not be read at all.
    void CountUnreadableFile() { ++counts_.Files; }

    const ClassSummary& Summary() const { return summary_; }
    const ReadCounts& Counts() const { return counts_; }

private:
    struct FileState;
    void ReadLineOfFile(std::string_view line, FileState& file);
    void BeginLesson(FileState& file);
    void EndQuestion(FileState& file, QuestionMark mark, long seconds);
    void EndSet(FileState& file);
    void Settle(FileState& file, bool review);
    void CountQuestion(FileState& file, QuestionMark mark, long seconds, bool review);
    void CountWrong(FileState& file, const WrongAnswer& wrong);

    WrongAnswerSink sink_;
    ClassSummary summary_;
    ReadCounts counts_;
};

}  // namespace mirute
