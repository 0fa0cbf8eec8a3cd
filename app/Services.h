#pragma once
#include "app/Beeper.h"
#include "app/Clock.h"
#include "app/MessageBoxes.h"
#include "app/Pause.h"
#include "app/RandomSource.h"

namespace mirute {

// The platform services the main window works with; tests pass fakes.
struct Services {
    const Clock& clock;
    RandomSource& random;
    MessageBoxes& messages;
    Beeper& beeper;
    Pause& pause;
};

}  // namespace mirute
