// Sounds on Windows: the system's own player.
#include <QString>
#include <windows.h>
#include <mmsystem.h>

#include "ui/platform/SoundPort.h"

namespace mirute {
namespace {

// PlaySound starts the sound and returns at once.
class PlaySoundPort : public SoundPort {
public:
    bool Play(const std::string& soundFile) override
    {
        const std::wstring file = QString::fromStdString(soundFile).toStdWString();
        // SND_NODEFAULT: a sound that cannot be played reports so, and the
        // caller gives the system beep instead of Windows' default sound.
        return PlaySoundW(file.c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT) != FALSE;
    }
};

}  // namespace

std::unique_ptr<SoundPort> OpenSystemSound()
{
    return std::make_unique<PlaySoundPort>();
}

}  // namespace mirute
