#pragma once
#include <memory>

#include "ui/platform/SoundBeeper.h"

namespace mirute {

// Windows' own player (PlaySound), which starts the sound and returns at
// once; null on other systems.
std::unique_ptr<SoundPort> OpenWindowsSound();

}  // namespace mirute
