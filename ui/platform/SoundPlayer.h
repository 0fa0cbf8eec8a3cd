#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/platform/SoundPort.h"

namespace mirute {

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

}  // namespace mirute
