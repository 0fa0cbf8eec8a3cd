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

}  // namespace mirute
