#include "ui/platform/WindowsSound.h"

#ifdef _WIN32
#include <QString>
#include <windows.h>
#include <mmsystem.h>
#endif

namespace mirute {

#ifdef _WIN32
namespace {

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

std::unique_ptr<SoundPort> OpenWindowsSound()
{
    return std::make_unique<PlaySoundPort>();
}
#else
std::unique_ptr<SoundPort> OpenWindowsSound()
{
    return nullptr;
}
#endif

}  // namespace mirute
