// The bomb shooter's game state: module-level globals that main and the
// object updates read and write, with their start values. Nothing resets them
// while the program runs.
#pragma once

namespace variants {

extern int bomb;        // balls collected minus bombs spent, shown as the score
extern float hard;      // difficulty, the force of each new enemy: 0.5 up to 7
extern int pol;         // +1 every enemy pulls the player, -1 every enemy pushes it
extern float spielerx;  // player centre
extern float spielery;
extern float spielerspx;  // player drift velocity, pixels per frame
extern float spielerspy;

}  // namespace variants
