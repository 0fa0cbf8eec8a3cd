#pragma once
#include <string>
#include <string_view>

#include "core/SeededRandom.h"
#include "records/RecDrv.h"
#include "ui/drill/DrillWindow.h"

namespace mirute {


// The start-up step before the window is shown: window size and place, the
// random seed, RECDRV.DAT (beside the program, else in the user's or the
// system's configuration folder), the teacher's settings (mirute.conf in
// the same configuration folders), and the panels placed in their rows.
// defaultRecordDrive is used when RECDRV.DAT names none.
void RunStartup(DrillWindow& form, const Services& services, const std::string& programFolder,
                const std::string& defaultRecordDrive, const ConfigFolders& configFolders = {});

}  // namespace mirute
