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

// A name may become part of a file name only when it is not empty, holds no
// path separator, none of \ / : * ? " < > |, no control character, is not
// "." or "..", and can be written in code page 932.
bool IsUsablePupilName(std::string_view name);

}  // namespace mirute
