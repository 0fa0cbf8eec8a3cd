#include "app/TeacherStart.h"

#include <iostream>

#include "ui/platform/TeacherSettingsFile.h"
#include "ui/teacher/PasscodeDialog.h"
#include "app/Startup.h"
#include "core/SeededRandom.h"
#include "records/FileSeam.h"
#include "ui/browser/ServedDrill.h"
#include "ui/platform/SystemServices.h"

namespace mirute {

std::unique_ptr<TeacherWindow> StartTeacher(const std::string& programFolder, const std::string& defaultRecordDrive,
                                            const ConfigFolders& configFolders, MessageBoxes& messages)
{
    const TeacherSettingsFiles files = TeacherSettingsFilesOf(configFolders);
    const std::string hash = ReadTeacherConfig(files, std::cerr).PasscodeHash.Value;
    if (!hash.empty()) {
        PasscodeDialog ask(hash);
        if (ask.exec() != QDialog::Accepted) return nullptr;
    }
    const std::vector<std::string> recDrvFiles = RecDrvSearchOrder(programFolder, configFolders);
    FoldersInUse inUse;
    inUse.Folders = ReadRecDrv(recDrvFiles, RecordFolders{defaultRecordDrive, ""});
    inUse.RecDrvFile = FindRecDrv(recDrvFiles);
    auto window = std::make_unique<TeacherWindow>(inUse, files, messages);
    // The served drill keeps its clock and its draws for as long as it is.
    window->UseTablets([programFolder, defaultRecordDrive, configFolders] {
        struct Owned {
            SystemClock clock;
            SeededRandom random;
        };
        static Owned owned;
        owned.random.Seed(SeedFromTimeText(owned.clock.TimeText()));
        return std::make_unique<ServedDrill>(owned.clock, owned.random, &RealFiles(), programFolder,
                                             defaultRecordDrive, configFolders);
    });
    return window;
}

}  // namespace mirute
