// Whole games on the headless backend, played as testing_support::Run:
//
//   testing_support::Run run(Game(), 20);  // A leaves the title, Escape ends after iteration 20
//
// Frames are counted by presents: present 1 is the title screen, present
// Game().Iteration(k) ends the k-th iteration of the frame loop, and the
// present after the last iteration shows the exit screen.
#pragma once

#include "tests/support/program_run.h"

namespace game_testing {

// The game: one present for the title, left by pressing A while it waits
// for a key, and one for the exit screen after the loop.
const testing_support::Program& Game();

}  // namespace game_testing
