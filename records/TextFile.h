#pragma once
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirute {

// A file opened to read its bytes, by its name in full (wide characters on
// Windows, so Japanese names need not fit the system's code page); null
// when it cannot be opened.
using ReadingFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;
ReadingFile OpenForReading(const std::filesystem::path& path);

// The whole file as bytes; nullopt when it cannot be opened or read (a
// folder opens but cannot be read). The path is UTF-8.
std::optional<std::string> ReadFileBytes(const std::string& path);

// Splits at CR LF, LF or a lone CR. Text after the last line end is a line
// of its own; a text that ends with a line end has no empty line after it.
std::vector<std::string> SplitLines(std::string_view text);

// The same lines, each passed to f as a view into the text, for readers of
// many files that keep no lines.
template <typename F>
void ForEachLine(std::string_view text, F&& f)
{
    const size_t size = text.size();
    size_t start = 0;
    while (start < size) {
        size_t end = start;
        while (end < size && text[end] != '\r' && text[end] != '\n') ++end;
        f(text.substr(start, end - start));
        if (end == size) return;
        start = end + ((text[end] == '\r' && end + 1 < size && text[end + 1] == '\n') ? 2 : 1);
    }
}

}  // namespace mirute
