#pragma once
#include <string_view>

namespace mirute {

// A level as the pupils' menu names it, shortened to fit a table cell:
// "1 ３.６÷３", "5 ８.６÷３ ｱﾏﾘ", "いろいろ", "ふく習 857÷36". Empty for a
// number that is no level.
std::string_view LevelName(int level);

// What a level practises, in words for the pupils' parents, with an example
// problem: "あまりのある小数のわり算（8.6÷3 など）". Empty for a number that
// is no level.
std::string_view LevelForParents(int level);

}  // namespace mirute
