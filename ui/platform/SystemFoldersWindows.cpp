// The system's folders on Windows.
#include <QString>

#include "ui/platform/SystemServices.h"

namespace mirute {

std::string DefaultRecordFolder()
{
    return "A:\\";   // the floppy drive, as the classroom machines had
}

ConfigFolders ConfigFoldersFromEnvironment()
{
    // As UTF-8, whatever the system's own encoding of the environment.
    const auto value = [](const char* name) { return qEnvironmentVariable(name).toStdString(); };
    // The user's roaming application data and the machine's, which a
    // school's administrator sets for everyone: the Windows counterparts
    // of ~/.config and /etc/xdg.
    return ConfigFolders{value("APPDATA"), "", value("ProgramData")};
}

}  // namespace mirute
