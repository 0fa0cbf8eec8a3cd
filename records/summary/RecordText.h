#pragma once
#include <string_view>

namespace mirute {

// Calls f with each line of a text; a line ends at CR LF, LF or a lone CR,
// and a final line end starts no further line.
template <typename F>
void ForEachRecordLine(std::string_view text, F&& f)
{
    const size_t size = text.size();
    size_t start = 0;
    while (start < size) {
        size_t end = start;
        while (end < size && text[end] != '\r' && text[end] != '\n') ++end;
        f(text.substr(start, end - start));
        if (end == size) return;
        start = end + ((text[end] == '\r' && end + 1 < size && text[end + 1] == '\n') ? 2 : 1);
    }
}

}  // namespace mirute
