#include "records/RecDrv.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "records/Cp932.h"

namespace mirute {
namespace {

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

RecordFolders ReadRecDrv(const std::string& programFolder, const RecordFolders& defaults)
{
    RecordFolders folders = defaults;

    const std::u8string folder(programFolder.begin(), programFolder.end());
    auto bytes = ReadWholeFile(std::filesystem::path(folder) / "RECDRV.DAT");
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
