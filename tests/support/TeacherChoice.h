#pragma once
#include <gtest/gtest.h>

#include <sstream>

#include "records/RecDrv.h"
#include "ui/platform/TeacherSettingsFile.h"

namespace mirute::test {

// The teacher's choice to use the teacher's window without a passcode, kept
// in the user's settings file of these folders as the window's first start
// keeps it: a test that opens the window meets the window itself.
inline void ChooseNoPasscode(const ConfigFolders& folders)
{
    const TeacherSettingsFiles files = TeacherSettingsFilesOf(folders);
    std::ostringstream warnings;
    const TeacherConfig shown = ReadTeacherConfig(files, warnings);
    TeacherChoice choice = UnchangedChoice(shown);
    choice.WithoutPasscode = true;
    ASSERT_TRUE(SaveTeacherChoice(files, shown, choice));
}

}  // namespace mirute::test
