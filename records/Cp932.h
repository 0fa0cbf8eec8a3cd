#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace mirute {

// Conversion between UTF-8 and code page 932 (Windows-31J). Text that
// cannot be converted gives nullopt; nothing is replaced silently.
std::optional<std::string> Utf8ToCp932(std::string_view utf8);
std::optional<std::string> Cp932ToUtf8(std::string_view cp932);

// For showing a file: every byte that does not decode becomes U+FFFD.
std::string Cp932ToUtf8Replacing(std::string_view cp932);

bool IsValidUtf8(std::string_view bytes);

}  // namespace mirute
