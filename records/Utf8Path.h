#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace mirute {

// The program keeps file names as UTF-8 text; std::filesystem::path reads
// a plain string in the system's own code page on Windows, so every name
// crosses over through these two.
inline std::filesystem::path PathFromUtf8(std::string_view utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string Utf8FromPath(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace mirute
