#pragma once
#include "app/Beeper.h"
#include "app/Clock.h"
#include "app/MessageBoxes.h"
#include "app/Pause.h"
#include "app/RandomSource.h"
#include "problems/Board.h"
#include "seats/SeatScreen.h"
#include "seats/SeatState.h"

namespace mirute {

// Everything a seat handler works with: the shared state, the screen and
// the platform services.
struct Drill {
    ProgramState& state;
    SeatScreen& screen;
    Board& board;
    const Clock& clock;
    RandomSource& random;
    MessageBoxes& messages;
    Beeper& beeper;
    Pause& pause;
};

extern const char* const RecordDiskMessage;

}  // namespace mirute
