#pragma once
#include <string>
#include <string_view>

namespace mirute {

struct RecordPaths {
    std::string Primary;
    std::string Second;   // empty when secondDir is empty
};

// recordDrive + name + "_" + date part + "_" + hhmm + ".REC", and
// secondDir + name + ".dat". dateText is mm-dd-yyyy, timeText hh:mm:ss.
RecordPaths MakeRecordPaths(std::string_view recordDrive, std::string_view secondDir,
                            std::string_view name, std::string_view dateText,
                            std::string_view timeText);

// The longest name, in bytes of UTF-8, that becomes a record file: with the
// date, time and ".REC" it stays within every system's limit of a file name.
constexpr size_t MaxPupilNameBytes = 120;

// A name may become part of a file name only when it is not empty, holds no
// path separator, none of \ / : * ? " < > |, no control character, is not
// "." or "..", is not one of Windows' device names (CON, PRN, AUX, NUL,
// COM0-9, LPT0-9, before any dot, in any case: "CON.dat" would be the
// console), is at most MaxPupilNameBytes long and can be written in code
// page 932. The same on every system: record folders are shared between
// machines, and a name gives the same file everywhere.
bool IsUsablePupilName(std::string_view name);

}  // namespace mirute
