#pragma once
#include "seats/Drill.h"

namespace mirute {

// The row menu button (and the end of a set): records the return and shows
// the level menu. A record that cannot be written ends it silently.
void RowMenu(Drill& drill, int seat);

// The menu buttons of the two result pictures.
void CloseResultPicture(Drill& drill, int seat);    // Command2: also clears MissCount
void CloseAllRightPicture(Drill& drill, int seat);  // Command10

}  // namespace mirute
