// The system's folders on Linux and other systems without drive letters.
#include <QDir>
#include <QStandardPaths>

#include "ui/platform/SystemServices.h"

namespace mirute {

std::string DefaultRecordFolder()
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty()) documents = QDir::homePath();
    return (documents + QString::fromUtf8("/学習記録/")).toStdString();
}

ConfigFolders ConfigFoldersFromEnvironment()
{
    // As UTF-8, whatever the system's own encoding of the environment.
    const auto value = [](const char* name) { return qEnvironmentVariable(name).toStdString(); };
    return ConfigFolders{value("XDG_CONFIG_HOME"), value("HOME"), "/etc/xdg"};
}

}  // namespace mirute
