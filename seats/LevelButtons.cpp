#include "seats/LevelButtons.h"

namespace mirute {

// Captions mix ordinary blanks and ideographic blanks on purpose.
const std::array<LevelButton, 9> LevelButtons{{
    {"Command1", "ﾚﾍﾞﾙ1    　　 ３.６÷３", 1, "レベル01,'スタート','"},
    {"Command3", "ﾚﾍﾞﾙ2 　    ７３.８÷６", 2, "レベル02,'スタート','"},
    {"Command4", "ﾚﾍﾞﾙ3  　　　 ６.３÷７", 3, "レベル03,'スタート','"},
    {"Command9", "ﾚﾍﾞﾙ4 　　９５.２÷３６", 4, "レベル04,'スタート','"},
    {"Command12", "ﾚﾍﾞﾙ5  ８.６÷３　ｱﾏﾘ", 5, "レベル05,'スタート','"},
    {"Command13", "ﾚﾍﾞﾙ6   ２１÷６ ﾜﾘｷﾙ", 6, "レベル06,'スタート','"},
    {"Command16", "いろいろなわり算", 8, "レベル08,'スタート','"},
    {"Command17", "わり算ふく習  236÷3", 9, "レベル09,'スタート','"},
    {"Command14", "わり算ふく習 857÷36", 10, "レベル07,'スタート','"},
}};

}  // namespace mirute
