#pragma once
#include <memory>
#include <string>

namespace mirute {

// Something that starts a sound file playing and returns at once, without
// waiting for the sound to end.
class SoundPort {
public:
    virtual ~SoundPort() = default;
    // False when the sound could not be started.
    virtual bool Play(const std::string& soundFile) = 0;
};

// The system's own way to play a sound, each system's in a file of its
// own: Windows' player (SystemSoundWindows.cpp), elsewhere a player for the
// session's sound service (SystemSoundPosix.cpp). Null when there is none.
std::unique_ptr<SoundPort> OpenSystemSound();

}  // namespace mirute
