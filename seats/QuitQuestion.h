#pragma once
#include <string>

#include "core/MessageBoxes.h"

namespace mirute {

// "「ミルテ」を終わります。", a carriage return, "みなさん　おわりましたか？".
std::string QuitQuestion();

// Asks everyone at the screen; true when the program may end.
bool ConfirmQuit(MessageBoxes& messages);

}  // namespace mirute
