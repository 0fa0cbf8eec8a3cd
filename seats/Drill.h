#pragma once
#include "core/Board.h"
#include "core/SeatScreen.h"
#include "core/SeatState.h"
#include "core/Services.h"

namespace mirute {

// Everything a seat handler works with: the shared state, the screen and
// the platform services.
struct Drill {
    ProgramState& state;
    SeatScreen& screen;
    Board& board;
    Services services;
};

extern const char* const RecordDiskMessage;
// The sign-in's message for a name that cannot become a record file.
extern const char* const PupilNameMessage;

}  // namespace mirute
