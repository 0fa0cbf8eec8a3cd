/*
 * Provides the administrator's command-line tools: a self-check report and the setting of the
 * machine-wide teacher passcode. RunSelfCheck passes one Report through the RECDRV.DAT,
 * record-folder, settings, font and sound checks in turn. Each check writes ○, ・ or × lines, and
 * the Report counts the × lines to set the exit code. CheckRecDrv fills in the record folders that
 * the folder checks then test. SetSchoolPasscode asks twice, hashes, and writes only if every step
 * succeeds; otherwise it prints the reason and changes nothing.
 */
#include "app/AdminCommands.h"

#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QStringList>
#include <filesystem>
#include <sstream>
#include <vector>

#include "records/FolderCheck.h"
#include "records/TextFile.h"
#include "records/Utf8Path.h"
#include "ui/platform/Passcode.h"
#include "ui/platform/SoundBeeper.h"
#include "ui/platform/TeacherSettingsFile.h"
#include "ui/widgets/Fonts.h"

namespace mirute {
namespace {

bool Exists(const std::string& path)
{
    std::error_code error;
    // The error_code overload does not throw, so a path that cannot be examined counts as absent,
    // as does an empty one.
    return !path.empty() && std::filesystem::exists(PathFromUtf8(path), error);
}

// A path the program made, in the system's own separators: an
// administrator on Windows reads C:\Program Files\mirute\bin\RECDRV.DAT,
// not a mix of / and \.
std::string Shown(const std::string& path)
{
    return Utf8FromPath(PathFromUtf8(path).make_preferred());
}

// The lines of the check, counting the problems.
class Report {
public:
    explicit Report(std::ostream& out) : out_(out) {}
    void Good(const std::string& line) { out_ << "○ " << line << "\n"; }
    void Note(const std::string& line) { out_ << "・ " << line << "\n"; }
    // Only × lines are counted; ○ and ・ lines do not affect the result.
    void Problem(const std::string& line)
    {
        out_ << "× " << line << "\n";
        ++problems_;
    }
    int Problems() const { return problems_; }

private:
    std::ostream& out_;
    int problems_ = 0;
};

void CheckRecDrv(Report& report, const ProgramPlaces& places, RecordFolders& folders, bool& recordIsDefault)
{
    const std::vector<std::string> order = RecDrvSearchOrder(places.programFolder, places.config);
    // `used` is empty when no candidate is found; the loop still labels every candidate in search
    // order.
    const std::string used = FindRecDrv(order);
    for (const std::string& file : order) {
        if (file == used) {
            // The file that will be used is tested by actually reading its bytes, not just by
            // seeing that it exists.
            if (ReadFileBytes(file)) report.Good("RECDRV.DAT: " + Shown(file) + "（これを読みます）");
            else report.Problem("RECDRV.DAT: " + Shown(file) + "（ありますが、読めません）");
        } else if (Exists(file)) {
            report.Note("RECDRV.DAT: " + Shown(file) + "（ありますが、先に見つかったファイルを読みます）");
        } else {
            report.Note("RECDRV.DAT: " + Shown(file) + "（ありません）");
        }
    }
    // With no readable RECDRV.DAT the defaults apply: the default record folder and no second
    // folder.
    folders = ReadRecDrv(order, RecordFolders{places.defaultRecordFolder, ""});
    // Also true when RECDRV.DAT itself names the default folder.
    recordIsDefault = folders.RecordDrive == places.defaultRecordFolder;
    if (used.empty()) report.Note("RECDRV.DAT がないので、記録のフォルダーはきまりの " + Shown(places.defaultRecordFolder) + " です。");
}

// Walks up from the missing folder to the nearest folder that exists and tests a write there.
bool NearestFolderTakesFiles(const std::string& missing)
{
    std::filesystem::path folder = PathFromUtf8(missing);
    std::error_code error;
    while (!std::filesystem::is_directory(folder, error)) {
        // Only a root is left, so the loop stops instead of climbing forever.
        if (!folder.has_relative_path()) return false;   // a drive or a root that is not there
        folder = folder.parent_path();
    }
    // Appending "" adds a final separator, so the test file goes inside the folder rather than
    // beside it.
    return TryWritingUnder(RealFiles(), Utf8FromPath(folder / "")).result == FolderWrite::Writable;
}

void CheckFolder(Report& report, const std::string& what, const std::string& prefix, bool madeAtSignIn)
{
    const FolderTry tried = TryWritingUnder(RealFiles(), prefix);
    const std::string named = what + " " + (prefix.empty() ? std::string("（空：プログラムを始めたフォルダー）") : prefix);
    // This line is reported as a problem, and the write test below still reports its own result on
    // a separate line.
    if (tried.noFinalSeparator) {
        report.Problem(named + ": 最後が \\ （または /）ではありません。記録ファイルは " + tried.folder +
                       " に、名前の頭がフォルダーの最後の名前のファイルとして作られます。");
    }
    switch (tried.result) {
    case FolderWrite::Writable:
        report.Good(named + ": 書けます（試しのファイルを作って消しました）。");
        break;
    case FolderWrite::Missing:
        // The default folder under the user's documents is made at the first
        // sign-in, when the nearest folder above it that is there takes
        // files; a drive or a share is never made.
        if (madeAtSignIn && NearestFolderTakesFiles(tried.folder))
            report.Note(named + ": まだありません。はじめてのサインインで作ります。");
        else
            report.Problem(named + ": ありません（フォルダー、共有フォルダー、ドライブのディスクを確かめてください）。");
        break;
    case FolderWrite::NotWritable:
        report.Problem(named + ": ありますが、書けません（書きこみの許可、書きこみ禁止を確かめてください）。");
        break;
    }
    // A test file that could not be removed is only noted; it does not count as a problem.
    if (!tried.leftBehind.empty()) report.Note("試しのファイル " + Shown(tried.leftBehind) + " を消せませんでした。手で消してください。");
}

void CheckSettings(Report& report, const ConfigFolders& config)
{
    const TeacherSettingsFiles files = TeacherSettingsFilesOf(config);
    const auto show = [&](const std::string& what, const std::string& file) {
        if (file.empty()) report.Note(what + ": なし（フォルダーが決まっていません）");
        else if (Exists(file)) report.Good(what + ": " + Shown(file) + "（これを読みます）");
        else report.Note(what + ": " + Shown(file) + "（ありません）");
    };
    show("設定ファイル（この利用者）", files.User);
    show("設定ファイル（このコンピューター全体）", files.System);
    std::ostringstream warnings;
    // Reads the settings as the program does and collects its warnings in a stream; each warning
    // line becomes a × line.
    const TeacherConfig config_ = ReadTeacherConfig(files, warnings);
    std::istringstream lines(warnings.str());
    for (std::string line; std::getline(lines, line);) report.Problem("設定ファイルの値: " + line);
    if (config_.PasscodeHash.Value.empty()) report.Note("先生のパスコード: なし");
    else if (config_.PasscodeHash.Locked) report.Note("先生のパスコード: このコンピューター全体で決めてあります");
    else report.Note("先生のパスコード: 決めてあります");
}

void CheckFonts(Report& report, const std::string& programFolder)
{
    // Bundled fonts are loaded first, so the check sees what the running program would see.
    const int carried = LoadProgramFonts(programFolder);
    if (carried > 0) report.Note("プログラムといっしょのフォント: " + std::to_string(carried) + " 個");
    const struct {
        FontFace face;
        const char* what;
    } faces[] = {{FontFace::Gothic, "ゴシック"}, {FontFace::PMincho, "明朝"}, {FontFace::Default, "画面の文字"}};
    for (const auto& f : faces) {
        const QFont font = MakeFont(f.face, 12);
        const QString family = QFontInfo(font).family();
        const std::string line = std::string("フォント（") + f.what + "）: ";
        // QFontInfo reports the family that was actually matched; if it is not one of those
        // requested, a substitute is in use.
        if (font.families().contains(family, Qt::CaseInsensitive))
            report.Good(line + family.toStdString());
        else
            report.Problem(line + font.families().join("、").toStdString() + " がありません（" + family.toStdString() +
                           " で代わりに表示します）。");
    }
}

void CheckSound(Report& report, const std::string& programFolder, bool soundPlayer)
{
    const std::string file = ProgramSoundFile(programFolder);
    if (QFileInfo::exists(QString::fromStdString(file))) report.Good("音: " + Shown(file));
    else report.Problem("音: " + Shown(file) + " がありません（コンピューターの音で代わりに鳴らします）。");
    // A missing sound file or player is a × line even though a fallback sound plays.
    if (soundPlayer) report.Good("音を鳴らすしくみ: あります");
    else report.Problem("音を鳴らすしくみ: 見つかりません（コンピューターの音で代わりに鳴らします）。");
}

}  // namespace

int RunSelfCheck(const ProgramPlaces& places, bool soundPlayer, std::ostream& out)
{
    Report report(out);
    out << "ミルテ " << MIRUTE_VERSION << " の点検\n";
    report.Note(std::string("バージョン: ") + MIRUTE_VERSION);
    report.Note("プログラムのフォルダー: " + Shown(places.programFolder));

    RecordFolders folders;
    bool recordIsDefault = false;
    CheckRecDrv(report, places, folders, recordIsDefault);
    // The default folder is the program's own making, shown in the
    // system's separators; a folder from RECDRV.DAT as it is written there.
    CheckFolder(report, "記録のフォルダー", recordIsDefault ? Shown(folders.RecordDrive) : folders.RecordDrive,
                recordIsDefault);
    if (folders.SecondRecordDir.empty()) report.Note("2つ目のフォルダー: なし");
    else CheckFolder(report, "2つ目のフォルダー", folders.SecondRecordDir, false);

    CheckSettings(report, places.config);
    CheckFonts(report, places.programFolder);
    CheckSound(report, places.programFolder, soundPlayer);

    if (report.Problems() == 0) out << "すべて問題ありません。\n";
    else out << "問題が " << report.Problems() << " 件あります（× の行）。\n";
    // The exit code is 0 only when no × line was written.
    return report.Problems() == 0 ? 0 : 1;
}

int SetSchoolPasscode(const ConfigFolders& config, const AskHidden& ask, std::ostream& out)
{
    const TeacherSettingsFiles files = TeacherSettingsFilesOf(config);
    // Fails before any prompt when there is no machine-wide location to write to.
    if (files.System.empty()) {
        out << "このコンピューター全体の設定ファイルの場所が決まっていません。\n";
        return 1;
    }
    const std::optional<std::string> first = ask("先生のパスコード: ");
    // nullopt means the input ended; an empty passcode is refused as well.
    if (!first || first->empty()) {
        out << "パスコードが入っていません。何も変えませんでした。\n";
        return 1;
    }
    const std::optional<std::string> again = ask("もう一度: ");
    if (!again || *again != *first) {
        out << "二つのパスコードが同じではありません。何も変えませんでした。\n";
        return 1;
    }
    const std::optional<std::string> hash = HashPasscode(*first);
    if (!hash) {
        out << "パスコードを決められませんでした。何も変えませんでした。\n";
        return 1;
    }
    // Only the hash is written; a write failure changes nothing.
    if (!SaveSchoolPasscodeHash(files, *hash)) {
        out << files.System << " に書けません。管理者の権限で実行してください。何も変えませんでした。\n";
        return 1;
    }
    out << "先生のパスコードを " << files.System << " に書きました（このコンピューターのすべての利用者に効きます）。\n";
    return 0;
}

}  // namespace mirute
