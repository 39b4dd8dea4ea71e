// The title screen before the first frame and the exit screen after the
// last: steps of the main routine.
#pragma once

namespace game {

// Draws the title, shows it and waits for any key.
void TitleScreen();

// Shows the farewell for just over a second, then ends the program.
[[noreturn]] void ExitScreen();

}  // namespace game
