#include "records/summary/SummaryReader.h"

#include <algorithm>
#include <optional>

#include "records/Cp932.h"
#include "records/TextFile.h"
#include "records/summary/RecordLineKinds.h"

namespace mirute {

struct SummaryReader::FileState {
    std::string_view FileName;
    std::vector<std::string_view> Pupils;   // pupils of this file's header lines
    const std::string* PupilName = nullptr;
    PupilSummary* Pupil = nullptr;
    int Level = 0;   // 0 outside a set

    // The open question of the set.
    bool Open = false;
    std::string Problem;
    int Tries = 0;
    int Wrongs = 0;

    void EndQuestion(QuestionMark mark, long seconds)
    {
        Pupil->All.AddQuestion(mark, seconds);
        Pupil->Levels[Level].AddQuestion(mark, seconds);
        Open = false;
    }
    void EndSet()
    {
        if (Open) EndQuestion(QuestionMark::Unfinished, 0);
        Level = 0;
    }
};

std::vector<std::string_view> SummaryReader::ReadRecordBytes(std::string_view bytes, std::string_view fileName)
{
    ++counts_.Files;
    FileState file;
    file.FileName = fileName;

    if (const std::optional<std::string> text = Cp932ToUtf8(bytes)) {
        ForEachLine(*text, [&](std::string_view line) { ReadLineOfFile(line, file); });
    } else {
        // Some byte cannot be decoded: decode line by line and skip the
        // lines that fail. A line end never occurs inside a character.
        ForEachLine(bytes, [&](std::string_view raw) {
            if (const std::optional<std::string> line = Cp932ToUtf8(raw)) {
                ReadLineOfFile(*line, file);
            } else {
                ++counts_.Lines;
                ++counts_.Skipped;
            }
        });
    }
    if (file.Pupil != nullptr) file.EndSet();
    return std::move(file.Pupils);
}

void SummaryReader::ReadLineOfFile(std::string_view text, FileState& file)
{
    ++counts_.Lines;
    const ReadLine line = ReadRecordLine(text);
    if (line.Kind == LineKind::Other || (line.Kind != LineKind::Header && file.Pupil == nullptr)) {
        ++counts_.Skipped;
        return;
    }

    switch (line.Kind) {
    case LineKind::Header: {
        if (file.Pupil != nullptr) file.EndSet();
        auto [entry, added] = summary_.try_emplace(std::string(line.PupilName));
        file.Pupil = &entry->second;
        file.PupilName = &entry->first;
        if (std::find(file.Pupils.begin(), file.Pupils.end(), entry->first) == file.Pupils.end()) {
            file.Pupils.push_back(entry->first);
            ++file.Pupil->Files;
        }
        return;
    }
    case LineKind::Start:
        file.EndSet();
        file.Level = line.Level;
        file.Pupil->Levels[line.Level];
        return;
    case LineKind::Menu:
        file.EndSet();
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
    if (file.Open && file.Problem != line.Problem) file.EndQuestion(QuestionMark::Unfinished, 0);
    if (!file.Open) {
        file.Open = true;
        file.Problem.assign(line.Problem);
        file.Tries = 0;
        file.Wrongs = 0;
    }
    ++file.Tries;
    if (line.Right) {
        file.EndQuestion(file.Tries == 1 ? QuestionMark::Right : QuestionMark::LaterRight, line.QuestionSeconds);
        return;
    }

    const RightAnswer right = RightAnswerOf(file.Level, line.Numbers);
    const Mistake mistake = ClassifyMistake(line.Typed, right.Quotient);
    ++file.Pupil->All.Mistakes[static_cast<size_t>(mistake)];
    ++file.Pupil->Levels[file.Level].Mistakes[static_cast<size_t>(mistake)];
    if (sink_) {
        sink_(WrongAnswer{*file.PupilName, file.FileName, file.Level, ProblemWithoutBlank(line.Problem), line.Typed,
                          right, mistake});
    }
    if (++file.Wrongs == 3) file.EndQuestion(QuestionMark::Wrong, line.QuestionSeconds);
}

}  // namespace mirute
