#include "records/Cp932.h"

#include <cstdint>

#include "records/Cp932Codec.h"

namespace mirute {

using detail::SystemCp932ToUtf8;
using detail::SystemUtf8ToCp932;

std::optional<std::string> Utf8ToCp932(std::string_view utf8)
{
    if (!IsValidUtf8(utf8)) return std::nullopt;
    auto bytes = SystemUtf8ToCp932(utf8);
    if (!bytes) return std::nullopt;
    // The system may map some characters one way only (glibc: U+00A5 to
    // 0x5C, U+301C to the code of U+FF5E, ...). Reading the bytes back would
    // give other text, so those count as not writable.
    auto back = SystemCp932ToUtf8(*bytes);
    if (!back || *back != utf8) return std::nullopt;
    return bytes;
}

std::optional<std::string> Cp932ToUtf8(std::string_view cp932)
{
    return SystemCp932ToUtf8(cp932);
}

std::string Cp932ToUtf8Replacing(std::string_view cp932)
{
    if (auto whole = Cp932ToUtf8(cp932)) return *whole;
    // Character by character: one or two bytes each (a lead byte takes the
    // next), and a byte that fits nowhere is replaced on its own.
    std::string out;
    size_t i = 0;
    while (i < cp932.size()) {
        const auto b = static_cast<uint8_t>(cp932[i]);
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
        if (lead && i + 1 < cp932.size()) {
            if (auto pair = SystemCp932ToUtf8(cp932.substr(i, 2))) {
                out += *pair;
                i += 2;
                continue;
            }
        }
        if (auto single = SystemCp932ToUtf8(cp932.substr(i, 1))) out += *single;
        else out += "\xEF\xBF\xBD";
        ++i;
    }
    return out;
}

bool IsValidUtf8(std::string_view bytes)
{
    size_t i = 0;
    const size_t n = bytes.size();
    while (i < n) {
        const auto b0 = static_cast<uint8_t>(bytes[i]);
        if (b0 < 0x80) {
            ++i;
            continue;
        }
        int len;
        uint32_t cp;
        uint32_t min;
        if ((b0 & 0xE0) == 0xC0) {
            len = 2, cp = b0 & 0x1F, min = 0x80;
        } else if ((b0 & 0xF0) == 0xE0) {
            len = 3, cp = b0 & 0x0F, min = 0x800;
        } else if ((b0 & 0xF8) == 0xF0) {
            len = 4, cp = b0 & 0x07, min = 0x10000;
        } else {
            return false;   // a stray continuation byte or 0xF8..0xFF
        }
        if (n - i < static_cast<size_t>(len)) return false;
        for (int k = 1; k < len; ++k) {
            const auto b = static_cast<uint8_t>(bytes[i + k]);
            if ((b & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (b & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += len;
    }
    return true;
}

}  // namespace mirute
