/*
 * Reads a whole file by its UTF-8 name in 16 KiB pieces, and splits text into owned lines through
 * ForEachLine.
 */
#include "records/TextFile.h"

#include "records/Utf8Path.h"

namespace mirute {

std::optional<std::string> ReadFileBytes(const std::string& path)
{
    const ReadingFile file = OpenForReading(PathFromUtf8(path));
    if (!file) return std::nullopt;
    std::string bytes;
    char buffer[1 << 14];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, got);
    // A read error after some bytes still gives nullopt, so part of a file never passes as the
    // whole.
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
