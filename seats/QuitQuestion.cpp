/*
 * Builds the quit question and asks it as a yes-or-no message.
 */
#include "seats/QuitQuestion.h"

namespace mirute {

std::string QuitQuestion()
{
    return "「ミルテ」を終わります。\rみなさん　おわりましたか？";
}

bool ConfirmQuit(MessageBoxes& messages)
{
    return messages.AskYesNo(QuitQuestion());
}

}  // namespace mirute
