// Record files are code page 932 on the disk and UTF-8 in the program.
// Properties, for any bytes:
// - Text the program writes converts back to exactly what it was
//   (UTF-8 -> 932 -> UTF-8 gives the input, byte for byte).
// - Bytes the program reads can be written again, and what is written
//   then reads back and writes again byte for byte (a fixed point after one
//   pass; only codes that 932 has twice may change in that first pass).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "records/Cp932.h"

namespace {

// Lead bytes of the rows where code page 932 has two codes for one
// character (NEC row 13, NEC-selected IBM and IBM extensions).
bool HasDoubledCodes(std::string_view cp932)
{
    for (size_t i = 0; i < cp932.size(); ++i) {
        const auto b = static_cast<unsigned char>(cp932[i]);
        const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
        if (!lead) continue;
        if (b == 0x87 || b == 0xED || b == 0xEE || b >= 0xFA) return true;
        ++i;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    if (const auto cp932 = mirute::Utf8ToCp932(bytes)) {
        FUZZ_CHECK(mirute::IsValidUtf8(bytes));
        const auto back = mirute::Cp932ToUtf8(*cp932);
        FUZZ_CHECK(back.has_value() && *back == bytes);
    }

    if (const auto utf8 = mirute::Cp932ToUtf8(bytes)) {
        FUZZ_CHECK(mirute::IsValidUtf8(*utf8));
        const auto written = mirute::Utf8ToCp932(*utf8);
        FUZZ_CHECK(written.has_value());
        if (!HasDoubledCodes(bytes)) FUZZ_CHECK(*written == bytes);
        const auto reread = mirute::Cp932ToUtf8(*written);
        FUZZ_CHECK(reread.has_value() && *reread == *utf8);
        const auto rewritten = mirute::Utf8ToCp932(*reread);
        FUZZ_CHECK(rewritten.has_value() && *rewritten == *written);
    }
    return 0;
}
