#include "app/summary/SummaryTool.h"

#include <filesystem>

#include "records/summary/Csv.h"
#include "records/summary/SummariseFolders.h"
#include "records/summary/SummaryTables.h"

namespace mirute {
namespace {

enum class Output { Pupils, Levels, Days, Mistakes };

constexpr const char* Usage = "usage: mirute-summary [--levels | --days | --mistakes] FOLDER...\n";

}  // namespace

int RunSummaryTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    Output output = Output::Pupils;
    bool outputChosen = false;
    std::vector<std::filesystem::path> folders;
    for (const std::string& arg : args) {
        if (arg == "--levels" || arg == "--days" || arg == "--mistakes") {
            if (outputChosen) {
                err << "mirute-summary: choose one of --levels, --days and --mistakes\n" << Usage;
                return 2;
            }
            output = arg == "--levels" ? Output::Levels : arg == "--days" ? Output::Days : Output::Mistakes;
            outputChosen = true;
        } else if (arg.starts_with("--")) {
            err << "mirute-summary: unknown option " << arg << "\n" << Usage;
            return 2;
        } else {
            folders.push_back(PathFromUtf8(arg));
        }
    }
    if (folders.empty()) {
        err << Usage;
        return 2;
    }
    if (const auto missing = MissingFolders(folders); !missing.empty()) {
        for (const auto& folder : missing) err << "mirute-summary: no such folder: " << Utf8OfPath(folder) << "\n";
        return 2;
    }

    WrongAnswerSink sink;
    if (output == Output::Mistakes) {
        out << CsvByteOrderMark << CsvLine(MistakesHeader());
        // Rows go out as they are read, so none is held.
        sink = [&out](const WrongAnswer& wrong) { out << CsvLine(MistakeRow(wrong)); };
    }
    SummaryReader reader(std::move(sink));
    SummariseFolders(folders, reader, output == Output::Mistakes);

    if (output == Output::Pupils) out << PupilsCsv(reader.Summary());
    if (output == Output::Levels) out << LevelsCsv(reader.Summary());
    if (output == Output::Days) out << DaysCsv(reader.Summary());
    out.flush();

    const ReadCounts& counts = reader.Counts();
    err << "mirute-summary: read " << counts.Files << " files, " << counts.Lines << " lines; skipped "
        << counts.Skipped << " lines\n";
    return out ? 0 : 1;
}

}  // namespace mirute
