// The typed answers: the input is a quotient text and a remainder text,
// split at the first NUL byte, each copied to a buffer of exactly its size
// so that reading past its end is caught.
// Properties:
// - Any text reads as a number >= 0 (never NaN), the same number as its
//   leading part made of digits and points.
// - A text the keypad can make (digits and points only) reads as an
//   independent reading gives it (the longest leading part with at most one
//   point, converted by strtod), the form rule gives the quotient what the
//   check expects, and the pair is judged right against the answers it
//   stands for, and wrong against the next float above.
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "answering/AnswerReading.h"

namespace {

bool IsKeypadChar(char c) { return (c >= '0' && c <= '9') || c == '.'; }

bool IsKeypadText(std::string_view text)
{
    for (char c : text) {
        if (!IsKeypadChar(c)) return false;
    }
    return true;
}

// The reading rule, written independently: scan the leading number, then
// let the C library convert it.
double OracleRead(std::string_view text)
{
    size_t end = 0;
    bool point = false;
    while (end < text.size() && IsKeypadChar(text[end])) {
        if (text[end] == '.') {
            if (point) break;
            point = true;
        }
        ++end;
    }
    const std::string number(text.substr(0, end));
    if (number.empty() || number == ".") return 0.0;
    return std::strtod(number.c_str(), nullptr);
}

double OracleForm(std::string_view text, double value)
{
    if (text.starts_with('.')) return -999.0;
    if (text.ends_with('0') && text.find('.') != std::string_view::npos) return -998.0;
    return value;
}

// Answers the check could store: floats, never beyond the float range.
bool Storable(double value) { return std::isfinite(static_cast<float>(value)); }

void CheckAnyText(std::string_view text)
{
    const double value = mirute::ReadAnswerNumber(text);
    FUZZ_CHECK(value >= 0.0);
    size_t lead = 0;
    while (lead < text.size() && IsKeypadChar(text[lead])) ++lead;
    FUZZ_CHECK(value == mirute::ReadAnswerNumber(text.substr(0, lead)));
    const double judged = mirute::QuotientByForm(text, value);
    FUZZ_CHECK(judged == value || judged == -999.0 || judged == -998.0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::setlocale(LC_ALL, "C");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t cut = std::min(input.find('\0'), input.size());
    const std::string_view qIn = input.substr(0, cut);
    const std::string_view rIn = cut < input.size() ? input.substr(cut + 1) : std::string_view();

    const std::unique_ptr<char[]> qBuf(new char[qIn.size()]);
    const std::unique_ptr<char[]> rBuf(new char[rIn.size()]);
    std::copy(qIn.begin(), qIn.end(), qBuf.get());
    std::copy(rIn.begin(), rIn.end(), rBuf.get());
    const std::string_view q(qBuf.get(), qIn.size());
    const std::string_view r(rBuf.get(), rIn.size());

    CheckAnyText(q);
    CheckAnyText(r);
    if (!IsKeypadText(q) || !IsKeypadText(r)) return 0;

    const double qRead = mirute::ReadAnswerNumber(q);
    const double rRead = mirute::ReadAnswerNumber(r);
    FUZZ_CHECK(qRead == OracleRead(q));
    FUZZ_CHECK(rRead == OracleRead(r));

    const double qJudged = mirute::QuotientByForm(q, qRead);
    const double qExpected = OracleForm(q, OracleRead(q));
    FUZZ_CHECK(qJudged == qExpected);

    if (Storable(OracleRead(q)) && Storable(OracleRead(r))) {
        const float storedQ = static_cast<float>(OracleRead(q));
        const float storedR = static_cast<float>(OracleRead(r));
        const bool formRight = qExpected == OracleRead(q);
        FUZZ_CHECK((mirute::MatchesStored(qJudged, storedQ) && mirute::MatchesStored(rRead, storedR)) ==
                   formRight);
        const float above = std::nextafter(storedQ, std::numeric_limits<float>::infinity());
        if (std::isfinite(above)) FUZZ_CHECK(!mirute::MatchesStored(qJudged, above));
    }
    if (!Storable(qRead)) FUZZ_CHECK(!mirute::MatchesStored(qJudged, std::numeric_limits<float>::max()));
    return 0;
}
