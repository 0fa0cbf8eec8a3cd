#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace mirute::detail {

// The system's own conversion of whole texts between UTF-8 and code page
// 932: iconv where the C library has it, the Windows code page functions on
// Windows. nullopt for any character the other side does not have; the
// caller checks that the text is UTF-8 and that it reads back the same.
std::optional<std::string> SystemUtf8ToCp932(std::string_view utf8);
std::optional<std::string> SystemCp932ToUtf8(std::string_view cp932);

}  // namespace mirute::detail
