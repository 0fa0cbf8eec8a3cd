#pragma once
#include "seats/Drill.h"

namespace mirute {

// The start button of a seat's sign-in panel: names and creates the record
// files with their header, then uncovers the level menu.
void SignIn(Drill& drill, int seat);

// A click anywhere on the sign-in panel puts the focus into the name box.
void ClickSignInPanel(Drill& drill, int seat);

}  // namespace mirute
