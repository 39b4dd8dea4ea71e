// The magnet switch's game state: module-level globals with their start
// values. The object lists are the shared ones (lists.h).
#pragma once

namespace variants {

extern int bomb;        // balls collected
extern float hard;      // force of the next enemy: +0.5 per wave while below 100
extern int aktiv;       // magnetism: -1 off, +1 on
extern int pol;         // player polarity: +1 white, -1 black
extern float spielerx;  // player centre
extern float spielery;
extern float spielerspx;  // player velocity, pixels per frame
extern float spielerspy;

}  // namespace variants
