/*
 * Prepares the drill window before it is shown: places it, seeds the random source from the
 * clock's time text, reads the record folders and teacher settings into the program state, and
 * places the panels last.
 */
#include "app/Startup.h"

#include <iostream>

#include "ui/platform/TeacherSettingsFile.h"

namespace mirute {

void RunStartup(DrillWindow& form, const Services& services, const std::string& programFolder,
                const std::string& defaultRecordDrive, const ConfigFolders& configFolders)
{
    form.PlaceOnScreen();
    services.random.Seed(SeedFromTimeText(services.clock.TimeText()));

    ProgramState& state = form.State();
    RecordFolders folders = ReadRecDrv(RecDrvSearchOrder(programFolder, configFolders),
                                       RecordFolders{defaultRecordDrive, ""});
    state.RecordDrive = folders.RecordDrive;
    state.SecondRecordDir = folders.SecondRecordDir;
    // A RECDRV.DAT that names the default drive itself also counts as the default here.
    state.RecordDriveIsDefault = folders.RecordDrive == defaultRecordDrive;

    const TeacherSettingsFiles settingsFiles = TeacherSettingsFilesOf(configFolders);
    state.Settings = ReadTeacherSettings(settingsFiles, std::cerr);
    form.UseSettingsFiles(settingsFiles);

    form.PlacePanels();
}

}  // namespace mirute
