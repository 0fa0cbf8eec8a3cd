#pragma once
#include <memory>
#include <string>

#include "core/MessageBoxes.h"
#include "records/RecDrv.h"
#include "ui/teacher/TeacherWindow.h"

namespace mirute {

// The teacher's window for this machine: the record folders as the drill
// reads them from RECDRV.DAT and the settings files of the same
// configuration folders. Where a passcode is set, it is asked for first,
// and nothing is made until it is right; where none is set and the teacher
// has not chosen to go on without one, the teacher sets one or makes that
// choice first. Nullptr when the teacher gave up.
std::unique_ptr<TeacherWindow> StartTeacher(const std::string& programFolder, const std::string& defaultRecordDrive,
                                            const ConfigFolders& configFolders, MessageBoxes& messages);

}  // namespace mirute
