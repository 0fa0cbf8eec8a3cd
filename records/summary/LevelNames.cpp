#include "records/summary/LevelNames.h"

namespace mirute {

std::string_view LevelName(int level)
{
    // The menu's own digits and halfwidth words, without its padding blanks,
    // so a teacher finds each level where the pupils pressed it.
    switch (level) {
    case 1: return "1 ３.６÷３";
    case 2: return "2 ７３.８÷６";
    case 3: return "3 ６.３÷７";
    case 4: return "4 ９５.２÷３６";
    case 5: return "5 ８.６÷３ ｱﾏﾘ";
    case 6: return "6 ２１÷６ ﾜﾘｷﾙ";
    case 8: return "いろいろ";
    case 9: return "ふく習 236÷3";
    case 10: return "ふく習 857÷36";
    default: return "";
    }
}

std::string_view LevelForParents(int level)
{
    switch (level) {
    case 1: return "小数÷1けたの数（3.6÷3 など）";
    case 2: return "小数÷1けたの数、答えが2けた（73.8÷6 など）";
    case 3: return "答えが1より小さくなる小数のわり算（6.3÷7 など）";
    case 4: return "小数÷2けたの数（95.2÷36 など）";
    case 5: return "あまりのある小数のわり算（8.6÷3 など）";
    case 6: return "わり切れるまで計算するわり算（21÷6 など）";
    case 8: return "いろいろな小数のわり算";
    case 9: return "ふく習：整数÷1けたの数、あまりあり（236÷3 など）";
    case 10: return "ふく習：整数÷2けたの数、あまりあり（857÷36 など）";
    default: return "";
    }
}

}  // namespace mirute
