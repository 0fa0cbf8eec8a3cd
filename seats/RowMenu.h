#pragma once
#include "seats/Drill.h"

namespace mirute {

// The row menu button (and the end of a set): records the return and shows
// the level menu. When the primary file cannot be written it says so and
// changes nothing else; pressing the button again tries again.
bool RowMenu(Drill& drill, int seat);

// The menu buttons of the two result pictures.
void CloseResultPicture(Drill& drill, int seat);    // also clears MissCount
void CloseAllRightPicture(Drill& drill, int seat);

}  // namespace mirute
