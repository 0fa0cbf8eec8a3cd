#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Beeper.h"

namespace mirute {

// Something that starts a sound file playing and returns at once, without
// waiting for the sound to end.
class SoundPort {
public:
    virtual ~SoundPort() = default;
    // False when the sound could not be started.
    virtual bool Play(const std::string& soundFile) = 0;
};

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

// A program that plays a sound file through the desktop's sound service.
struct SoundPlayer {
    std::string Program;
    std::vector<std::string> Arguments;   // the sound file is added last
};

// The player for the sound service that runs in this session: PipeWire
// (its socket in runtimeDir, played with pw-play), else PulseAudio or
// PipeWire's stand-in for it (pulseServer set, or its socket in runtimeDir;
// played with paplay). findProgram gives a program's full path, or empty
// when it is not installed. None when no service runs or no player is
// installed for it.
std::optional<SoundPlayer> ChooseSoundPlayer(const std::string& runtimeDir, const std::string& pulseServer,
                                             const std::function<std::string(const std::string&)>& findProgram);

// Plays each sound in a process of its own, started detached: the
// program neither waits for it nor loads any sound library itself.
class PlayerProcessPort : public SoundPort {
public:
    explicit PlayerProcessPort(SoundPlayer player) : player_(std::move(player)) {}
    bool Play(const std::string& soundFile) override;

private:
    SoundPlayer player_;
};

// The beeper the program uses: its beep.wav (share/mirute/ beside the
// program's bin/ folder) through Windows' own player there, elsewhere the
// session's sound service; else QApplication::beep.
std::unique_ptr<Beeper> MakeProgramBeeper(const std::string& programFolder);

}  // namespace mirute
