#include "records/RecDrv.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "records/Cp932.h"

namespace mirute {
namespace {

std::filesystem::path FromUtf8(const std::string& text)
{
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string ToUtf8(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

// Splits at CR LF, LF or a lone CR. Text after the last line end is a line
// of its own; a file that ends with a line end has no empty line after it.
std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::string current;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(current));
            current.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            current += c;
        }
    }
    if (!current.empty()) lines.push_back(std::move(current));
    return lines;
}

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
    std::vector<std::string> files{ToUtf8(FromUtf8(programFolder) / "RECDRV.DAT")};
    // A relative $XDG_CONFIG_HOME is not valid and so is not used.
    const std::filesystem::path xdgConfigHome = FromUtf8(config.XdgConfigHome);
    if (!config.XdgConfigHome.empty() && xdgConfigHome.is_absolute())
        files.push_back(ToUtf8(xdgConfigHome / "mirute" / "RECDRV.DAT"));
    else if (!config.Home.empty())
        files.push_back(ToUtf8(FromUtf8(config.Home) / ".config" / "mirute" / "RECDRV.DAT"));
    if (!config.System.empty()) files.push_back(ToUtf8(FromUtf8(config.System) / "mirute" / "RECDRV.DAT"));
    return files;
}

RecordFolders ReadRecDrv(const std::vector<std::string>& files, const RecordFolders& defaults)
{
    RecordFolders folders = defaults;

    const auto first = std::find_if(files.begin(), files.end(), [](const std::string& file) {
        std::error_code unreadable;
        return std::filesystem::exists(FromUtf8(file), unreadable);
    });
    if (first == files.end()) return folders;
    auto bytes = ReadWholeFile(FromUtf8(*first));
    if (!bytes) return folders;

    std::string text;
    if (IsValidUtf8(*bytes)) {
        text = std::move(*bytes);
        if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    } else if (auto decoded = Cp932ToUtf8(*bytes)) {
        text = std::move(*decoded);
    } else {
        return folders;
    }

    const std::vector<std::string> lines = SplitLines(text);
    if (lines.size() >= 1) folders.RecordDrive = ToLocalSeparators(lines[0]);
    // An empty second line means no second folder.
    if (lines.size() >= 2) folders.SecondRecordDir = ToLocalSeparators(lines[1]);
    return folders;
}

}  // namespace mirute
