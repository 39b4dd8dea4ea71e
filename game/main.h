// The game's main routine: start-up, title, the frame loop, exit.
#pragma once

#include "platform/platform.h"

namespace game {

class tanzeige;

[[noreturn]] void main();

// One running frame up to its present: clear, count and maybe spawn a wave,
// the status display, every list's updates, the glow.
void RunningFrame(int& ticks, tanzeige& display, const platform::Image& glow);

}  // namespace game
