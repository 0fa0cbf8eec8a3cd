/*
 * Builds the teacher's window behind a passcode gate. A stored passcode hash is asked for, and an
 * unchosen passcode goes through the first-start dialog. Cancelling either dialog returns nullptr
 * before RECDRV.DAT is read.
 */
#include "app/TeacherStart.h"

#include <iostream>

#include "ui/platform/TeacherSettingsFile.h"
#include "ui/teacher/FirstStartDialog.h"
#include "ui/teacher/PasscodeDialog.h"
#include "ui/browser/ServedDrillModule.h"

namespace mirute {

std::unique_ptr<TeacherWindow> StartTeacher(const std::string& programFolder, const std::string& defaultRecordDrive,
                                            const ConfigFolders& configFolders, MessageBoxes& messages)
{
    const TeacherSettingsFiles files = TeacherSettingsFilesOf(configFolders);
    const TeacherConfig config = ReadTeacherConfig(files, std::cerr);
    if (!config.PasscodeHash.Value.empty()) {
        PasscodeDialog ask(config.PasscodeHash.Value);
        if (ask.exec() != QDialog::Accepted) return nullptr;
    } else if (config.PasscodeUnchosen()) {
        FirstStartDialog first(files, config);
        if (first.exec() != QDialog::Accepted) return nullptr;
    }
    const std::vector<std::string> recDrvFiles = RecDrvSearchOrder(programFolder, configFolders);
    FoldersInUse inUse;
    inUse.Folders = ReadRecDrv(recDrvFiles, RecordFolders{defaultRecordDrive, ""});
    // The folders come from the first readable RECDRV.DAT in the same search order the drill uses,
    // and the file found is kept so the window can name it.
    inUse.RecDrvFile = FindRecDrv(recDrvFiles);
    auto window = std::make_unique<TeacherWindow>(inUse, files, messages);
    // The place is captured by value, so each call of the loader runs LoadServedDrill afresh from
    // the same folders; the loader's reason is handed back through error as UTF-8.
    window->UseTablets([place = ServedDrillPlace{programFolder, defaultRecordDrive, configFolders}](std::string& error) {
        QString why;
        auto served = LoadServedDrill(place, &why);
        error = why.toStdString();
        return served;
    });
    return window;
}

}  // namespace mirute
