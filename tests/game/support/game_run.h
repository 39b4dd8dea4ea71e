// Whole games on the headless backend: game::main() runs through the
// program-run support (support/program_run.h) in a fresh process with
// scripted input, and a hook looks at the game between frames.
//
// Frames are counted by presents: present 1 is the title screen, present
// k + 1 ends the k-th iteration of the frame loop, and the present after
// the last iteration shows the exit screen.
#pragma once

#include "support/program_run.h"

namespace game_testing {

// The game as the program-run support starts it: one present for the title.
const testing_support::Program& Game();

// Present number of the k-th iteration of the frame loop.
constexpr int Iteration(int k) { return k + 1; }

using GameRun = testing_support::ProgramRun;

// Runs the game to its end; true when it ended with status 0 and every
// assertion in the hooks passed.
bool RunGame(const GameRun& run);

}  // namespace game_testing
