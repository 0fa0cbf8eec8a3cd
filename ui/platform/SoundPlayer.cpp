/*
 * Picks a command-line player for the session's sound service and starts it detached for each
 * sound; PlayerProcessPort is built from the SoundPlayer that ChooseSoundPlayer returns.
 */
#include "ui/platform/SoundPlayer.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace mirute {

std::optional<SoundPlayer> ChooseSoundPlayer(const std::string& runtimeDir, const std::string& pulseServer,
                                             const std::function<std::string(const std::string&)>& findProgram)
{
    const auto inRuntimeDir = [&](const char* name) {
        // An empty runtimeDir is refused outright, since a QDir of an empty path is the current
        // folder and could find a stray file there.
        return !runtimeDir.empty() && QFileInfo::exists(QDir(QString::fromStdString(runtimeDir)).filePath(name));
    };
    // PipeWire's own socket is tried first; when pw-play is not installed, the PulseAudio test
    // below still runs, so paplay can still be chosen.
    if (inRuntimeDir("pipewire-0")) {
        if (std::string program = findProgram("pw-play"); !program.empty())
            return SoundPlayer{program, {"--media-role=Notification"}};
    }
    if (!pulseServer.empty() || inRuntimeDir("pulse/native")) {
        if (std::string program = findProgram("paplay"); !program.empty())
            return SoundPlayer{program, {"--property=media.role=event"}};
    }
    return std::nullopt;
}

bool PlayerProcessPort::Play(const std::string& soundFile)
{
    QStringList arguments;
    for (const std::string& argument : player_.Arguments) arguments << QString::fromStdString(argument);
    arguments << QString::fromStdString(soundFile);
    // False only when the process could not be started; how the sound itself fares is not seen.
    return QProcess::startDetached(QString::fromStdString(player_.Program), arguments);
}

}  // namespace mirute
