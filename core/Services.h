#pragma once
#include "core/Beeper.h"
#include "core/Clock.h"
#include "core/MessageBoxes.h"
#include "core/Pause.h"
#include "core/RandomSource.h"
#include "records/FileSeam.h"

namespace mirute {

// The platform services the main window works with; tests pass fakes.
struct Services {
    const Clock& clock;
    RandomSource& random;
    MessageBoxes& messages;
    Beeper& beeper;
    Pause& pause;
    FileSeam* files = &RealFiles();   // the record files
};

}  // namespace mirute
