// The game state of the magnet programs: module-level globals, with their
// start values, that main and the player's and the enemies' updates share.
// Nothing resets them while a program runs.
#pragma once

namespace variants {

extern int bomb;        // balls collected
extern float hard;      // force of each new enemy, 0.5 more per wave up to a top
extern int pol;         // player polarity: +1 positive (white), -1 negative
extern float spielerx;  // player centre
extern float spielery;
extern float spielerspx;  // player velocity, pixels per frame
extern float spielerspy;

}  // namespace variants
