#pragma once
#include "seats/Drill.h"

namespace mirute {

extern const char* const EmptyAnswerMessage;

// The check button: judges the typed answer, records it, shows ○ or ×
// with a beep and a pause, and goes on to the same question, the next one
// or the end of the set. A record line the primary file cannot take is
// retried up to ten attempts; then the check says so and changes nothing,
// and pressing it again tries again.
void CheckAnswer(Drill& drill, int seat);

}  // namespace mirute
