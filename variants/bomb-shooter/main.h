// The bomb shooter's main routine: start-up, then one frame per iteration
// until Escape is held at the end of a frame.
#pragma once

#include "platform/platform.h"

namespace variants {

// One frame up to its present: clear, maybe a spawn wave, maybe a ball, the
// background, every list's updates, the score and level texts.
void RunningFrame(int& ticks, const platform::Image& bg);

}  // namespace variants
