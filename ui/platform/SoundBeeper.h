#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/Beeper.h"
#include "ui/platform/SoundPort.h"

namespace mirute {

// The beep of a marked answer: the program's own sound through a sound
// port where one can be had, else the system beep. The sound file and the
// port are looked for at the first beep only, so start-up does not pay
// for them; without either, every beep is the system beep.
class SoundBeeper : public Beeper {
public:
    using PortOpener = std::function<std::unique_ptr<SoundPort>()>;
    SoundBeeper(std::string soundFile, PortOpener openPort, std::function<void()> systemBeep);
    void Beep() override;

private:
    std::string soundFile_;
    PortOpener openPort_;
    std::function<void()> systemBeep_;
    bool looked_ = false;
    std::unique_ptr<SoundPort> port_;
};

// The program's beep.wav: share/mirute/ beside the program's bin/ folder.
std::string ProgramSoundFile(const std::string& programFolder);

// The beeper the program uses: its beep.wav (share/mirute/ beside the
// program's bin/ folder) through the system's own way to play it (see
// OpenSystemSound); else QApplication::beep.
std::unique_ptr<Beeper> MakeProgramBeeper(const std::string& programFolder);

}  // namespace mirute
