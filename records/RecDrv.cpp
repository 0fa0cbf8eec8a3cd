#include "records/RecDrv.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "records/Cp932.h"
#include "records/TextFile.h"
#include "records/Utf8Path.h"

namespace mirute {
namespace {

std::string ToLocalSeparators(std::string value)
{
    if constexpr (std::filesystem::path::preferred_separator == '/') {
        for (char& c : value) {
            if (c == '\\') c = '/';
        }
    }
    return value;
}

}  // namespace

std::vector<std::string> RecDrvSearchOrder(const std::string& programFolder, const ConfigFolders& config)
{
    std::vector<std::string> files{Utf8FromPath(PathFromUtf8(programFolder) / "RECDRV.DAT")};
    // A relative $XDG_CONFIG_HOME is not valid and so is not used.
    const std::filesystem::path xdgConfigHome = PathFromUtf8(config.XdgConfigHome);
    if (!config.XdgConfigHome.empty() && xdgConfigHome.is_absolute())
        files.push_back(Utf8FromPath(xdgConfigHome / "mirute" / "RECDRV.DAT"));
    else if (!config.Home.empty())
        files.push_back(Utf8FromPath(PathFromUtf8(config.Home) / ".config" / "mirute" / "RECDRV.DAT"));
    if (!config.System.empty()) files.push_back(Utf8FromPath(PathFromUtf8(config.System) / "mirute" / "RECDRV.DAT"));
    return files;
}

std::string FindRecDrv(const std::vector<std::string>& files)
{
    const auto first = std::find_if(files.begin(), files.end(), [](const std::string& file) {
        std::error_code unreadable;
        return std::filesystem::exists(PathFromUtf8(file), unreadable);
    });
    return first == files.end() ? std::string() : *first;
}

RecordFolders ReadRecDrv(const std::vector<std::string>& files, const RecordFolders& defaults)
{
    RecordFolders folders = defaults;

    const std::string first = FindRecDrv(files);
    if (first.empty()) return folders;
    auto bytes = ReadFileBytes(first);
    if (!bytes) return folders;

    // Line ends are the same bytes in both encodings, so the lines are cut
    // first and each is decoded on its own: a line that cannot be decoded
    // keeps its default and the other line still counts.
    const bool utf8 = IsValidUtf8(*bytes);
    if (utf8 && bytes->starts_with("\xEF\xBB\xBF")) bytes->erase(0, 3);
    const std::vector<std::string> lines = SplitLines(*bytes);
    auto decoded = [&](size_t i) { return utf8 ? std::optional(lines[i]) : Cp932ToUtf8(lines[i]); };
    if (lines.size() >= 1) {
        if (auto line = decoded(0)) folders.RecordDrive = ToLocalSeparators(*line);
    }
    // An empty second line means no second folder.
    if (lines.size() >= 2) {
        if (auto line = decoded(1)) folders.SecondRecordDir = ToLocalSeparators(*line);
    }
    return folders;
}

}  // namespace mirute
