#include "problems/CaptionLines.h"

#include <string_view>

namespace mirute {

namespace {

// The UTF-8 length of the character starting with this byte.
size_t CharLength(unsigned char lead) { return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4; }

bool EndsSentence(const std::string& phrase)
{
    const std::string_view full = "。";
    return phrase.size() >= full.size() && phrase.compare(phrase.size() - full.size(), full.size(), full) == 0;
}

// A phrase too wide for a line, cut between characters: each piece as wide
// as fits, moved back a character while the next would start badly.
std::vector<std::string> CutPhrase(const std::string& phrase, double width, const TextWidth& measure)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start < phrase.size()) {
        size_t end = start + CharLength(static_cast<unsigned char>(phrase[start]));
        for (size_t next = end; next < phrase.size(); next = end) {
            const size_t after = next + CharLength(static_cast<unsigned char>(phrase[next]));
            if (measure(phrase.substr(start, after - start)) > width) break;
            end = after;
        }
        size_t cut = end;
        while (cut < phrase.size() && BadLineStart(phrase.substr(cut))) {
            size_t back = cut - 1;
            while (back > start && (static_cast<unsigned char>(phrase[back]) & 0xC0) == 0x80) --back;
            if (back == start) break;   // a line of closing marks: keep it whole
            cut = back;
        }
        if (cut < phrase.size() && BadLineStart(phrase.substr(cut))) cut = end;
        while (cut < phrase.size() && BadLineStart(phrase.substr(cut)))
            cut += CharLength(static_cast<unsigned char>(phrase[cut]));   // the mark stays on the line it closes
        pieces.push_back(phrase.substr(start, cut - start));
        start = cut;
    }
    return pieces;
}

}  // namespace

bool BadLineStart(const std::string& text)
{
    static const char* const marks[] = {"ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "っ", "ゃ", "ゅ", "ょ", "ゎ", "ァ", "ィ", "ゥ",
                                        "ェ", "ォ", "ッ", "ャ", "ュ", "ョ", "ヮ", "ヵ", "ヶ", "ー", "、", "。", "，",
                                        "．", "）", "」", "』", "】", "・", "：", "！", "？", "ゝ", "ゞ", "々",
                                        ")", ",", ".", "!", "?", ":", ";", "]"};
    for (const char* mark : marks)
        if (text.rfind(mark, 0) == 0) return true;
    return false;
}

std::vector<std::string> CaptionLines(const std::vector<std::string>& phrases, double width, const TextWidth& measure)
{
    std::vector<std::string> lines;
    std::string line;
    bool closed = false;   // the line ends a sentence
    for (const std::string& phrase : phrases) {
        if (!line.empty() && (closed || measure(line + phrase) > width)) {
            lines.push_back(line);
            line.clear();
        }
        if (line.empty() && measure(phrase) > width) {
            std::vector<std::string> pieces = CutPhrase(phrase, width, measure);
            line = pieces.back();
            pieces.pop_back();
            lines.insert(lines.end(), pieces.begin(), pieces.end());
        } else {
            line += phrase;
        }
        closed = EndsSentence(phrase);
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace mirute
