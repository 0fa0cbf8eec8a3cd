/*
 * Decodes record file bytes from code page 932 into UTF-8 text and rejoins its lines with CR LF
 * for display.
 */
#include "records/RecordText.h"

#include "records/Cp932.h"
#include "records/TextFile.h"

namespace mirute {

std::string RecordFileText(std::string_view cp932Bytes)
{
    const std::string utf8 = Cp932ToUtf8Replacing(cp932Bytes);
    std::string text;
    text.reserve(utf8.size() + 2);
    for (const std::string& line : SplitLines(utf8)) {
        text += line;
        text += "\r\n";
    }
    return text;
}

}  // namespace mirute
