#include <iconv.h>

#include <cerrno>

#include "records/Cp932Codec.h"

namespace mirute::detail {
namespace {

// Runs one whole conversion; any byte the converter cannot take fails it.
std::optional<std::string> Convert(const char* to, const char* from, std::string_view in)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;

    std::string out(in.size() * 2 + 16, '\0');
    size_t used = 0;
    auto run = [&](char** inPtr, size_t* inLeft) {
        while (true) {
            char* outPtr = out.data() + used;
            size_t outLeft = out.size() - used;
            size_t r = iconv(cd, inPtr, inLeft, &outPtr, &outLeft);
            used = out.size() - outLeft;
            if (r != static_cast<size_t>(-1)) return true;
            if (errno != E2BIG) return false;   // EILSEQ, or cut off inside a character
            out.resize(out.size() * 2);
        }
    };
    char* inPtr = const_cast<char*>(in.data());
    size_t inLeft = in.size();
    // The second run flushes any shift state.
    const bool ok = run(&inPtr, &inLeft) && run(nullptr, nullptr);
    iconv_close(cd);
    if (!ok) return std::nullopt;
    out.resize(used);
    return out;
}

}  // namespace

std::optional<std::string> SystemUtf8ToCp932(std::string_view utf8)
{
    return Convert("CP932", "UTF-8", utf8);
}

std::optional<std::string> SystemCp932ToUtf8(std::string_view cp932)
{
    return Convert("UTF-8", "CP932", cp932);
}

}  // namespace mirute::detail
