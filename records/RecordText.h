#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace mirute {

// The text of a record file as shown: every line followed by CR LF. A line
// ends at CR LF, a lone CR or a lone LF, so a file edited on another system
// still shows its lines. A byte that is not code page 932 shows as U+FFFD.
std::string RecordFileText(std::string_view cp932Bytes);

}  // namespace mirute
