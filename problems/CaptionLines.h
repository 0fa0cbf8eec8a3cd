#pragma once
#include <functional>
#include <string>
#include <vector>

namespace mirute {

// The width of a piece of text, in whatever unit the caller lays out in.
using TextWidth = std::function<double(const std::string&)>;

// A caption's lines no wider than `width`, breaking only between its
// phrases; a phrase that ends a sentence ("。") ends its line when more
// follows. Only a phrase too wide for a line on its own is cut inside,
// between characters, and never so that a line starts with a small kana or
// a closing mark.
std::vector<std::string> CaptionLines(const std::vector<std::string>& phrases, double width, const TextWidth& measure);

// Whether a line may not start with this text's first character: a small
// kana, a long-vowel bar, or a closing mark or punctuation.
bool BadLineStart(const std::string& text);

}  // namespace mirute
