// The game state of the programs whose player drifts under the enemies' pull
// (the bomb shooter and the magnet programs): module-level globals, with their
// start values, that main and the player's and the enemies' updates share.
// Nothing resets them while a program runs.
#pragma once

namespace variants {

extern int bomb;        // balls collected (the bomb shooter spends them as bombs)
extern float hard;      // force of each new enemy: 0.5, more with each wave up to a top
extern int pol;         // which way the pull works: +1 or -1 (the player's polarity, or every enemy's)
extern float spielerx;  // player centre
extern float spielery;
extern float spielerspx;  // player velocity, pixels per frame
extern float spielerspy;

}  // namespace variants
