#pragma once
#include <string>

#include "seats/Drill.h"

namespace mirute {

// "出題数(q) " followed by one ○ per question without a miss and one ×
// per missed question.
std::string ScoreText(int questions, int misses);

// Shows the all-right picture or the result picture (with the review
// button when a question was missed), then returns the seat to its level
// menu (which waits under the picture).
void FinishSet(Drill& drill, int seat);

}  // namespace mirute
