#include "ui/platform/SoundBeeper.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "ui/platform/WindowsSound.h"

namespace mirute {

SoundBeeper::SoundBeeper(std::string soundFile, PortOpener openPort, std::function<void()> systemBeep)
    : soundFile_(std::move(soundFile)), openPort_(std::move(openPort)), systemBeep_(std::move(systemBeep))
{
}

void SoundBeeper::Beep()
{
    if (!looked_) {
        looked_ = true;
        if (QFileInfo::exists(QString::fromStdString(soundFile_))) port_ = openPort_();
    }
    if (port_ && port_->Play(soundFile_)) return;
    systemBeep_();
}

std::optional<SoundPlayer> ChooseSoundPlayer(const std::string& runtimeDir, const std::string& pulseServer,
                                             const std::function<std::string(const std::string&)>& findProgram)
{
    const auto inRuntimeDir = [&](const char* name) {
        return !runtimeDir.empty() && QFileInfo::exists(QDir(QString::fromStdString(runtimeDir)).filePath(name));
    };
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
    return QProcess::startDetached(QString::fromStdString(player_.Program), arguments);
}

std::unique_ptr<Beeper> MakeProgramBeeper(const std::string& programFolder)
{
    const QString soundFile =
        QDir(QString::fromStdString(programFolder)).filePath("../share/mirute/beep.wav");
    return std::make_unique<SoundBeeper>(
        QDir::cleanPath(soundFile).toStdString(),
        []() -> std::unique_ptr<SoundPort> {
            if (auto windows = OpenWindowsSound()) return windows;
            const auto player = ChooseSoundPlayer(
                qEnvironmentVariable("XDG_RUNTIME_DIR").toStdString(),
                qEnvironmentVariable("PULSE_SERVER").toStdString(),
                [](const std::string& name) {
                    return QStandardPaths::findExecutable(QString::fromStdString(name)).toStdString();
                });
            if (!player) return nullptr;
            return std::make_unique<PlayerProcessPort>(*player);
        },
        [] { QApplication::beep(); });
}

}  // namespace mirute
