#include <windows.h>

#include <cstdint>

#include "records/Cp932Codec.h"

namespace mirute::detail {
namespace {

constexpr UINT Cp932 = 932;

std::optional<std::wstring> ToWide(UINT codePage, std::string_view in)
{
    if (in.empty()) return std::wstring();
    const int size = static_cast<int>(in.size());
    const int n = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, in.data(), size, nullptr, 0);
    if (n <= 0) return std::nullopt;
    std::wstring wide(static_cast<size_t>(n), L'\0');
    if (MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, in.data(), size, wide.data(), n) != n)
        return std::nullopt;
    return wide;
}

// With code page 932 the system reports a character it had to replace;
// UTF-8 cannot report that and refuses lone surrogates instead.
std::optional<std::string> FromWide(UINT codePage, const std::wstring& wide)
{
    if (wide.empty()) return std::string();
    const int size = static_cast<int>(wide.size());
    const DWORD flags = codePage == CP_UTF8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
    BOOL replaced = FALSE;
    BOOL* replacedOut = codePage == CP_UTF8 ? nullptr : &replaced;
    const int n = WideCharToMultiByte(codePage, flags, wide.data(), size, nullptr, 0, nullptr, replacedOut);
    if (n <= 0 || replaced) return std::nullopt;
    std::string out(static_cast<size_t>(n), '\0');
    if (WideCharToMultiByte(codePage, flags, wide.data(), size, out.data(), n, nullptr, replacedOut) != n || replaced)
        return std::nullopt;
    return out;
}

// Windows gives the single bytes 0x80, 0xA0 and 0xFD..0xFF characters of
// their own, which code page 932 as the records know it (and iconv) does
// not have; a lead byte with nothing after it is cut off.
bool HasOnlyCp932Characters(std::string_view bytes)
{
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<uint8_t>(bytes[i]);
        if (b == 0x80 || b == 0xA0 || b >= 0xFD) return false;
        const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
        if (lead && ++i == bytes.size()) return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> SystemUtf8ToCp932(std::string_view utf8)
{
    const auto wide = ToWide(CP_UTF8, utf8);
    if (!wide) return std::nullopt;
    return FromWide(Cp932, *wide);
}

std::optional<std::string> SystemCp932ToUtf8(std::string_view cp932)
{
    if (!HasOnlyCp932Characters(cp932)) return std::nullopt;
    const auto wide = ToWide(Cp932, cp932);
    if (!wide) return std::nullopt;
    return FromWide(CP_UTF8, *wide);
}

}  // namespace mirute::detail
