/*
 * Builds the paths a pupil's record is written to and decides which names may become part of them.
 * The primary file name joins the name with pieces of the date and time texts. The second path is
 * a per-pupil ".dat" file in the second folder. The name check rejects empty, oversized or
 * non-UTF-8 names, control characters, separators and reserved characters, device names, and text
 * that code page 932 cannot hold.
 */
#include "records/RecordPaths.h"

#include <cstdint>
#include <string>

#include "records/Cp932.h"

namespace mirute {
namespace {

// Characters from..from+count-1 of an ASCII text (1-based), or fewer when
// the text is shorter.
std::string_view Chars(std::string_view text, size_t from, size_t count)
{
    // Position 0 or a position past the end gives an empty view.
    if (from == 0 || from > text.size()) return {};
    return text.substr(from - 1, count);
}

// Windows opens a device, not a file, for these names, with any extension.
bool IsDeviceName(std::string_view name)
{
    // Only the part before the first dot counts, with trailing blanks dropped and then
    // upper-cased: "con .txt" is checked as "CON".
    std::string stem(name.substr(0, name.find('.')));
    while (!stem.empty() && stem.back() == ' ') stem.pop_back();
    for (char& c : stem) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    if (stem == "CON" || stem == "PRN" || stem == "AUX" || stem == "NUL" || stem == "CONIN$" || stem == "CONOUT$")
        return true;
    // "COM" or "LPT" followed by exactly one digit: "COM1" matches, "COM10" does not.
    return stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) && stem[3] >= '0' && stem[3] <= '9';
}

}  // namespace

RecordPaths MakeRecordPaths(std::string_view recordDrive, std::string_view secondDir,
                            std::string_view name, std::string_view dateText,
                            std::string_view timeText)
{
    RecordPaths paths;
    paths.Primary = recordDrive;
    paths.Primary += name;
    paths.Primary += "_";
    // mm-dd-yyyy: the hyphen and first year digit, then the last two digits.
    paths.Primary += Chars(dateText, 6, 2);
    // For "12-10-2024", characters 6 and 7 are "-2" and this adds "24", giving "_-224". The time
    // "23:50:00" then adds "2350".
    paths.Primary += dateText.size() >= 2 ? dateText.substr(dateText.size() - 2) : dateText;
    paths.Primary += "_";
    paths.Primary += Chars(timeText, 1, 2);
    paths.Primary += Chars(timeText, 4, 2);
    paths.Primary += ".REC";

    if (!secondDir.empty()) {
        paths.Second = secondDir;
        paths.Second += name;
        paths.Second += ".dat";
    }
    return paths;
}

bool IsUsablePupilName(std::string_view name)
{
    if (name.empty() || name == "." || name == ".." || name.size() > MaxPupilNameBytes) return false;
    if (IsDeviceName(name)) return false;
    // Runs before the byte loop, so the C2 test below only meets well-formed sequences.
    if (!IsValidUtf8(name)) return false;
    for (size_t i = 0; i < name.size(); ++i) {
        const auto b = static_cast<uint8_t>(name[i]);
        if (b < 0x20 || b == 0x7F) return false;
        // U+0080..U+009F are encoded C2 80..C2 9F.
        if (b == 0xC2 && i + 1 < name.size()) {
            const auto next = static_cast<uint8_t>(name[i + 1]);
            if (next >= 0x80 && next <= 0x9F) return false;
        }
        switch (b) {
        case '\\': case '/': case ':': case '*': case '?': case '"': case '<': case '>': case '|':
            return false;
        default:
            break;
        }
    }
    // Last, the whole name must convert to code page 932.
    return Utf8ToCp932(name).has_value();
}

}  // namespace mirute
