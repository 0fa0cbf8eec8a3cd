#pragma once
#include <ostream>
#include <string>

#include "core/TeacherSettings.h"
#include "records/RecDrv.h"

namespace mirute {

// The teacher's settings file of the user ($XDG_CONFIG_HOME/mirute, which
// must be absolute, else ~/.config/mirute) and of the system (a school
// sets every machine there); empty where the folder is not known.
struct TeacherSettingsFiles {
    std::string User;
    std::string System;
};
TeacherSettingsFiles TeacherSettingsFilesOf(const ConfigFolders& folders);

// Each key of section [drill] from the user's file, else from the system's,
// else its default. A value that is not a boolean counts as missing there
// and gets one line on `warnings`.
TeacherSettings ReadTeacherSettings(const TeacherSettingsFiles& files, std::ostream& warnings);

// Writes every key to the user's file, creating its folder. False when the
// file could not be written.
bool SaveTeacherSettings(const TeacherSettingsFiles& files, const TeacherSettings& settings);

}  // namespace mirute
