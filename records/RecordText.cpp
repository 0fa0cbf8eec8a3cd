#include "records/RecordText.h"

#include "records/Cp932.h"
#include "records/TextFile.h"

namespace mirute {

std::optional<std::string> RecordFileText(std::string_view cp932Bytes)
{
    const std::optional<std::string> utf8 = Cp932ToUtf8(cp932Bytes);
    if (!utf8) return std::nullopt;
    std::string text;
    text.reserve(utf8->size() + 2);
    for (const std::string& line : SplitLines(*utf8)) {
        text += line;
        text += "\r\n";
    }
    return text;
}

}  // namespace mirute
