/*
 * Builds and runs the program's beeper: a sound file played through a port opened lazily at the
 * first beep, with the system-beep callback used whenever there is no port or a play fails.
 */
#include "ui/platform/SoundBeeper.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace mirute {

SoundBeeper::SoundBeeper(std::string soundFile, PortOpener openPort, std::function<void()> systemBeep)
    : soundFile_(std::move(soundFile)), openPort_(std::move(openPort)), systemBeep_(std::move(systemBeep))
{
}

void SoundBeeper::Beep()
{
    // looked_ makes the file check and openPort_ run at most once, even when they find nothing;
    // port_ then stays null for good.
    if (!looked_) {
        looked_ = true;
        if (QFileInfo::exists(QString::fromStdString(soundFile_))) port_ = openPort_();
    }
    if (port_ && port_->Play(soundFile_)) return;
    systemBeep_();
}

std::string ProgramSoundFile(const std::string& programFolder)
{
    // From "/opt/mirute/bin" this gives /opt/mirute/bin/../share/mirute/beep.wav, which cleanPath
    // shortens to /opt/mirute/share/mirute/beep.wav.
    const QString soundFile = QDir(QString::fromStdString(programFolder)).filePath("../share/mirute/beep.wav");
    return QDir::toNativeSeparators(QDir::cleanPath(soundFile)).toStdString();
}

std::unique_ptr<Beeper> MakeProgramBeeper(const std::string& programFolder)
{
    return std::make_unique<SoundBeeper>(ProgramSoundFile(programFolder), &OpenSystemSound,
                                         [] { QApplication::beep(); });
}

}  // namespace mirute
