// Sounds on Linux and other systems with a desktop sound service: a player
// program for the service that runs in this session.
#include <QStandardPaths>
#include <QString>

#include "ui/platform/SoundPlayer.h"
#include "ui/platform/SoundPort.h"

namespace mirute {

std::unique_ptr<SoundPort> OpenSystemSound()
{
    const auto player = ChooseSoundPlayer(
        qEnvironmentVariable("XDG_RUNTIME_DIR").toStdString(), qEnvironmentVariable("PULSE_SERVER").toStdString(),
        [](const std::string& name) {
            return QStandardPaths::findExecutable(QString::fromStdString(name)).toStdString();
        });
    if (!player) return nullptr;
    return std::make_unique<PlayerProcessPort>(*player);
}

}  // namespace mirute
