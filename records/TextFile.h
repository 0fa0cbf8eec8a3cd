#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirute {

// The whole file as bytes; nullopt when it cannot be opened or read (a
// folder opens but cannot be read). The path is UTF-8.
std::optional<std::string> ReadFileBytes(const std::string& path);

// Splits at CR LF, LF or a lone CR. Text after the last line end is a line
// of its own; a text that ends with a line end has no empty line after it.
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace mirute
