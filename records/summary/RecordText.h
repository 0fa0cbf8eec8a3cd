#pragma once
#include <string_view>

namespace mirute {

// Calls f with each line of a text; a line ends at CR LF, LF or a lone CR,
// and a final line end starts no further line.
template <typename F>
void ForEachRecordLine(std::string_view text, F&& f)
{
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            f(text.substr(start));
            return;
        }
        f(text.substr(start, end - start));
        start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
}

}  // namespace mirute
