#include "records/summary/SummaryReader.h"

#include <algorithm>
#include <optional>

#include "records/Cp932.h"
#include "records/TextFile.h"
#include "records/RecordLineReader.h"

namespace mirute {

namespace {

// What a set that may still turn out a review has counted so far: held back
// until the set shows whether it is one.
struct HeldEvent {
    bool IsWrong = false;
    QuestionMark Mark = QuestionMark::Unfinished;   // a question's end
    long Seconds = 0;
    std::string Problem;                            // a wrong answer
    std::string Typed;
    RightAnswer Right;
    Mistake Kind = Mistake::Calculation;
    long Line = 0;
};

}  // namespace

struct SummaryReader::FileState {
    std::string_view FileName;
    std::string_view Day;
    long Line = 0;                          // the place of the line being read
    std::vector<std::string_view> Pupils;   // pupils of this file's lessons
    const std::string* PupilName = nullptr;
    PupilSummary* Pupil = nullptr;
    // The name of the last header line, until a line of its lesson comes:
    // a sign-in and nothing more is no lesson.
    std::optional<std::string> SignedIn;

    // The open set; Level is 0 outside one.
    int Level = 0;
    Totals* LevelTotals = nullptr;
    Totals* DayTotals = nullptr;
    long Questions = 0;                 // started so far
    std::vector<std::string> Missed;    // problems of its △ and × questions, in order
    bool MaybeReview = false;           // its questions so far ask the previous set's misses
    std::vector<HeldEvent> Held;        // while MaybeReview

    // The set before, in this file and sign-in; PreviousLevel 0 for none.
    int PreviousLevel = 0;
    std::vector<std::string> PreviousMissed;

    // The open question of the set.
    bool Open = false;
    std::string Problem;
    int Tries = 0;
    int Wrongs = 0;
};

void SummaryReader::BeginLesson(FileState& file)
{
    auto [entry, added] = summary_.try_emplace(std::move(*file.SignedIn));
    file.SignedIn.reset();
    file.Pupil = &entry->second;
    file.PupilName = &entry->first;
    if (std::find(file.Pupils.begin(), file.Pupils.end(), entry->first) == file.Pupils.end()) {
        file.Pupils.push_back(entry->first);
        ++file.Pupil->Files;
    }
}

std::vector<std::string_view> SummaryReader::ReadRecordBytes(std::string_view bytes, std::string_view fileName,
                                                             std::string_view day)
{
    ++counts_.Files;
    FileState file;
    file.FileName = fileName;
    file.Day = day;

    if (const std::optional<std::string> text = Cp932ToUtf8(bytes)) {
        ForEachLine(*text, [&](std::string_view line) {
            ++file.Line;
            ReadLineOfFile(line, file);
        });
    } else {
        // Some byte cannot be decoded: decode line by line and skip the
        // lines that fail. A line end never occurs inside a character.
        ForEachLine(bytes, [&](std::string_view raw) {
            ++file.Line;
            if (const std::optional<std::string> line = Cp932ToUtf8(raw)) {
                ReadLineOfFile(*line, file);
            } else {
                ++counts_.Lines;
                ++counts_.Skipped;
            }
        });
    }
    if (file.Pupil != nullptr) EndSet(file);
    return std::move(file.Pupils);
}

void SummaryReader::CountQuestion(FileState& file, QuestionMark mark, long seconds, bool review)
{
    for (Totals* totals : {&file.Pupil->All, file.LevelTotals, file.DayTotals}) {
        if (totals == nullptr) continue;
        if (review) ++totals->Reviewed;
        else totals->AddQuestion(mark, seconds);
    }
}

void SummaryReader::CountWrong(FileState& file, const WrongAnswer& wrong)
{
    if (!wrong.InReview) {
        for (Totals* totals : {&file.Pupil->All, file.LevelTotals, file.DayTotals}) {
            if (totals != nullptr) ++totals->Mistakes[static_cast<size_t>(wrong.Kind)];
        }
    }
    if (sink_) sink_(wrong);
}

// The open set turns out a review or not: what it held back is counted.
void SummaryReader::Settle(FileState& file, bool review)
{
    file.MaybeReview = false;
    for (const HeldEvent& event : file.Held) {
        if (!event.IsWrong) {
            CountQuestion(file, event.Mark, event.Seconds, review);
            continue;
        }
        CountWrong(file, WrongAnswer{*file.PupilName, file.FileName, file.Level, event.Problem, event.Typed,
                                     event.Right, event.Kind, review, file.Day, event.Line});
    }
    file.Held.clear();
}

void SummaryReader::EndQuestion(FileState& file, QuestionMark mark, long seconds)
{
    file.Open = false;
    if (mark == QuestionMark::LaterRight || mark == QuestionMark::Wrong) file.Missed.push_back(file.Problem);
    if (file.MaybeReview) {
        HeldEvent event;
        event.Mark = mark;
        event.Seconds = seconds;
        file.Held.push_back(std::move(event));
        return;
    }
    CountQuestion(file, mark, seconds, false);
}

void SummaryReader::EndSet(FileState& file)
{
    if (file.Level == 0) return;
    if (file.Open) EndQuestion(file, QuestionMark::Unfinished, 0);
    if (file.MaybeReview) Settle(file, file.Questions > 0);
    file.PreviousLevel = file.Level;
    file.PreviousMissed = std::move(file.Missed);
    file.Missed.clear();
    file.Questions = 0;
    file.Level = 0;
    file.LevelTotals = nullptr;
    file.DayTotals = nullptr;
}

void SummaryReader::ReadLineOfFile(std::string_view text, FileState& file)
{
    ++counts_.Lines;
    const ReadLine line = ReadRecordLine(text);
    if (line.Kind != LineKind::Header && line.Kind != LineKind::Other && file.SignedIn) BeginLesson(file);
    if (line.Kind == LineKind::Other || (line.Kind != LineKind::Header && file.Pupil == nullptr)) {
        ++counts_.Skipped;
        return;
    }

    switch (line.Kind) {
    case LineKind::Header:
        if (file.Pupil != nullptr) EndSet(file);
        // A new sign-in: its first set is no review. The pupil counts once
        // a line of the lesson follows.
        file.Pupil = nullptr;
        file.PupilName = nullptr;
        file.SignedIn.emplace(line.PupilName);
        file.PreviousLevel = 0;
        file.PreviousMissed.clear();
        return;
    case LineKind::Start:
        EndSet(file);
        file.Level = line.Level;
        file.LevelTotals = &file.Pupil->Levels[line.Level];
        file.DayTotals = file.Day.empty() ? nullptr : &file.Pupil->Days[std::string(file.Day)];
        file.MaybeReview = file.PreviousLevel == line.Level && !file.PreviousMissed.empty();
        return;
    case LineKind::Menu:
        EndSet(file);
        return;
    case LineKind::Answer:
        break;
    case LineKind::Other:
        return;
    }

    if (file.Level == 0) {
        ++counts_.Skipped;
        return;
    }
    if (file.Open && file.Problem != line.Problem) EndQuestion(file, QuestionMark::Unfinished, 0);
    if (!file.Open) {
        file.Open = true;
        file.Problem.assign(line.Problem);
        file.Tries = 0;
        file.Wrongs = 0;
        // A question whose problem is not the next of the previous set's
        // misses shows the set is no review.
        if (file.MaybeReview) {
            const size_t at = static_cast<size_t>(file.Questions);
            if (at >= file.PreviousMissed.size() || file.PreviousMissed[at] != file.Problem) Settle(file, false);
        }
        ++file.Questions;
    }
    ++file.Tries;
    if (line.Right) {
        EndQuestion(file, file.Tries == 1 ? QuestionMark::Right : QuestionMark::LaterRight, line.QuestionSeconds);
        return;
    }

    const RightAnswer right = RightAnswerOf(file.Level, line.Numbers);
    const Mistake mistake = ClassifyMistake(line.Typed, right.Quotient, right.Remainder);
    if (file.MaybeReview) {
        HeldEvent event;
        event.IsWrong = true;
        event.Problem = ProblemWithoutBlank(line.Problem);
        event.Typed = line.Typed;
        event.Right = right;
        event.Kind = mistake;
        event.Line = file.Line;
        file.Held.push_back(std::move(event));
    } else {
        CountWrong(file, WrongAnswer{*file.PupilName, file.FileName, file.Level, ProblemWithoutBlank(line.Problem),
                                     line.Typed, right, mistake, false, file.Day, file.Line});
    }
    if (++file.Wrongs == 3) EndQuestion(file, QuestionMark::Wrong, line.QuestionSeconds);
}

}  // namespace mirute
