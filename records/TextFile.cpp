#include "records/TextFile.h"

namespace mirute {

ReadingFile OpenForReading(const std::filesystem::path& path)
{
#ifdef _WIN32
    return ReadingFile(::_wfopen(path.c_str(), L"rb"), &std::fclose);
#else
    return ReadingFile(std::fopen(path.c_str(), "rb"), &std::fclose);
#endif
}

std::optional<std::string> ReadFileBytes(const std::string& path)
{
    const std::filesystem::path p(std::u8string(path.begin(), path.end()));
    const ReadingFile file = OpenForReading(p);
    if (!file) return std::nullopt;
    std::string bytes;
    char buffer[1 << 14];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, got);
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    ForEachLine(text, [&lines](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

}  // namespace mirute
