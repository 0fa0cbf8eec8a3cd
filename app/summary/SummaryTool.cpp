/*
 * Parses the summary tool's arguments, reads the record folders once and writes one table. By
 * default that is the pupils table; --levels, --days or --mistakes pick another, all as CSV to
 * out, and --xlsx writes all four to a workbook file. Messages to err come from one of two
 * parallel tables chosen by language, while the help text always carries both languages. The
 * mistakes table is streamed through a sink while the folders are read; the other CSV tables are
 * built from the reader's summary afterwards. Every CSV run ends with the file, line and skipped
 * counts on err.
 */
#include "app/summary/SummaryTool.h"

#include <filesystem>

#include "records/Utf8Path.h"
#include "records/summary/Csv.h"
#include "records/summary/SummariseFolders.h"
#include "records/summary/SummaryTables.h"
#include "records/summary/Workbook.h"

namespace mirute {
namespace {

// Pupils is the default when no table option is given.
enum class Output { Pupils, Levels, Days, Mistakes, Workbook };

// What the tool says on its error stream, in the user's language.
struct Messages {
    const char* Usage;
    const char* XlsxNeedsAFile;
    const char* OneTable;
    const char* UnknownOption;     // the option follows
    const char* CannotReadFolder;  // the folder follows
    const char* CannotWrite;       // the file follows
    // The counts line is ReadFiles, files, ReadLines, lines, Skipped, skipped lines, CountsEnd, so
    // each language's wording must fit that order.
    const char* ReadFiles;         // files, lines, skipped lines follow
    const char* ReadLines;
    const char* Skipped;
    const char* CountsEnd;
};

// Both tables are filled by position, so their strings must follow the field order of Messages.
constexpr Messages Japanese = {
    "使い方: mirute-summary [--levels | --days | --mistakes] フォルダー...\n"
    "        mirute-summary --xlsx ファイル フォルダー...\n"
    "        mirute-summary --help\n",
    "mirute-summary: --xlsx のあとにファイルの名前が要ります。ほかの表のオプションとはいっしょに使えません\n",
    "mirute-summary: --levels、--days、--mistakes、--xlsx のどれか一つだけにしてください\n",
    "mirute-summary: このオプションはありません: ",
    "mirute-summary: フォルダーを読めません: ",
    "mirute-summary: 書きこめません: ",
    "mirute-summary: ファイル ",
    "個、",
    "行を読みました（読みとばした行 ",
    "）\n",
};

constexpr Messages English = {
    "usage: mirute-summary [--levels | --days | --mistakes] FOLDER...\n"
    "       mirute-summary --xlsx FILE FOLDER...\n"
    "       mirute-summary --help\n",
    "mirute-summary: --xlsx needs a file and no other table option\n",
    "mirute-summary: choose one of --levels, --days, --mistakes and --xlsx\n",
    "mirute-summary: unknown option ",
    "mirute-summary: cannot read the folder ",
    "mirute-summary: cannot write ",
    "mirute-summary: read ",
    " files, ",
    " lines; skipped ",
    " lines\n",
};

constexpr const char* Help =
    "使い方: mirute-summary [--levels | --days | --mistakes] フォルダー...\n"
    "学習記録のフォルダー（その中のフォルダーも）の .REC ファイルを読み、\n"
    "クラスのまとめを表計算ソフト用のCSV（UTF-8、BOMつき）で標準出力に書きます。\n"
    "\n"
    "  （なし）      児童ごとに1行。最後の列「つまずき」は気になる点と、その日\n"
    "  --levels      児童とレベルごとに1行。最後の列「レベル名」はメニューの名前\n"
    "  --days        児童と学習した日ごとに1行\n"
    "  --mistakes    まちがえた答えごとに1行。名前、答えた順。最後の列「日付」\n"
    "  --xlsx ファイル  4つの表をExcelのファイルに書きます（入れた答えは文字のまま）\n"
    "  -h, --help    この説明を表示します\n"
    "\n"
    "Usage: mirute-summary [--levels | --days | --mistakes] FOLDER...\n"
    "Reads the drill's record files (*.REC) in the folders and their subfolders\n"
    "and writes the class summary as CSV (UTF-8 with a byte-order mark) to\n"
    "standard output.\n"
    "\n"
    "  (none)        one row per pupil; the last column つまずき is the flag and its day\n"
    "  --levels      one row per pupil and level; the last column レベル名 is the menu's name\n"
    "  --days        one row per pupil and lesson day\n"
    "  --mistakes    one row per wrong answer, by name and then in the order answered;\n"
    "                the last column 日付 is the lesson day\n"
    "  --xlsx FILE   write the four tables to an Excel workbook, typed answers as text\n"
    "  -h, --help    show this help\n"
    "\n"
    "Exit status: 0 when the table was written, 2 for a folder that cannot be read\n"
    "or a wrong command line. See mirute-summary(1).\n";

}  // namespace

int RunSummaryTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   MessageLanguage language)
{
    const Messages& say = language == MessageLanguage::Japanese ? Japanese : English;
    const char* const Usage = say.Usage;
    Output output = Output::Pupils;
    bool outputChosen = false;
    std::vector<std::filesystem::path> folders;
    std::filesystem::path workbook;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--xlsx") {
            // --xlsx after another table option, or as the last argument, is refused here; a table
            // option after --xlsx is refused by the check below.
            if (outputChosen || i + 1 == args.size()) {
                err << say.XlsxNeedsAFile << Usage;
                return 2;
            }
            output = Output::Workbook;
            outputChosen = true;
            // ++i consumes the file name so it is not taken as a folder.
            workbook = PathFromUtf8(args[++i]);
            continue;
        }
        // Help wins wherever it stands, unless an earlier argument has already failed; it returns
        // 1 only when out could not be written.
        if (arg == "--help" || arg == "-h") {
            out << Help;
            out.flush();
            return out ? 0 : 1;
        }
        if (arg == "--levels" || arg == "--days" || arg == "--mistakes") {
            if (outputChosen) {
                err << say.OneTable << Usage;
                return 2;
            }
            output = arg == "--levels" ? Output::Levels : arg == "--days" ? Output::Days : Output::Mistakes;
            outputChosen = true;
        } else if (arg.starts_with("--")) {
            err << say.UnknownOption << arg << "\n" << Usage;
            return 2;
        } else {
            folders.push_back(PathFromUtf8(arg));
        }
    }
    // Options with no folder print only the usage and exit 2.
    if (folders.empty()) {
        err << Usage;
        return 2;
    }
    // Every unreadable folder is named before the exit, not only the first, and nothing is written
    // to out.
    if (const auto unreadable = UnreadableFolders(folders); !unreadable.empty()) {
        for (const auto& folder : unreadable) err << say.CannotReadFolder << Utf8FromPath(folder) << "\n";
        return 2;
    }

    if (output == Output::Workbook) {
        // A workbook that cannot be written exits 1, like an unwritable out; no counts line
        // follows a workbook in either case.
        if (!WriteWorkbook(workbook, SummarySheets(folders))) {
            err << say.CannotWrite << Utf8FromPath(workbook) << "\n";
            return 1;
        }
        return 0;
    }

    // The sink stays empty for every table but mistakes.
    WrongAnswerSink sink;
    if (output == Output::Mistakes) {
        // The byte-order mark and header go out before any folder is read, so they appear even
        // when no wrong answer follows.
        out << CsvByteOrderMark << CsvLine(MistakesHeader());
        // Rows go out as they are read, so none is held.
        sink = [&out](const WrongAnswer& wrong) { out << CsvLine(MistakeRow(wrong)); };
    }
    SummaryReader reader(std::move(sink));
    SummariseFolders(folders, reader, output == Output::Mistakes);

    // Exactly one of these runs for the CSV tables other than mistakes, whose rows were already
    // written by the sink.
    if (output == Output::Pupils) out << PupilsCsv(reader.Summary());
    if (output == Output::Levels) out << LevelsCsv(reader.Summary());
    if (output == Output::Days) out << DaysCsv(reader.Summary());
    out.flush();

    const ReadCounts& counts = reader.Counts();
    // With English messages, 3 files, 120 lines and 2 skipped print as "mirute-summary: read 3
    // files, 120 lines; skipped 2 lines"; counts go to err so out holds only the CSV.
    err << say.ReadFiles << counts.Files << say.ReadLines << counts.Lines << say.Skipped << counts.Skipped
        << say.CountsEnd;
    // Skipped lines still give 0; only a failed write to out gives 1.
    return out ? 0 : 1;
}

}  // namespace mirute
