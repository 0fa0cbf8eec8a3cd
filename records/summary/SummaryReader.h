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
};
using WrongAnswerSink = std::function<void(const WrongAnswer&)>;

// Reads record files one at a time into per-pupil totals. A set begins at
// a start line and ends at a menu line, the next start line, a header line
// or the end of the file; a question is a run of answer lines of one set
// with the same problem text, ended by its ○ line or its third × line.
// Lines that fit no kind, cannot be decoded, or cannot be placed (before
// any header line, answer lines outside a set) are skipped and counted.
class SummaryReader {
public:
    explicit SummaryReader(WrongAnswerSink sink = {}) : sink_(std::move(sink)) {}

    // One whole file's bytes, in code page 932. Returns the pupils whose
    // header lines the file holds (views of names kept in Summary()).
    std::vector<std::string_view> ReadRecordBytes(std::string_view bytes, std::string_view fileName);
    // Counts a file that could not be read at all.
    void CountUnreadableFile() { ++counts_.Files; }

    const ClassSummary& Summary() const { return summary_; }
    const ReadCounts& Counts() const { return counts_; }

private:
    struct FileState;
    void ReadLineOfFile(std::string_view line, FileState& file);

    WrongAnswerSink sink_;
    ClassSummary summary_;
    ReadCounts counts_;
};

}  // namespace mirute
