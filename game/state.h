// The game state: module-level globals that every object type reads and
// writes, with their start values, and the seven object lists. Nothing resets
// them while the program runs.
#pragma once

#include "platform/platform.h"

namespace game {

extern int pause;           // -1 running, +1 paused
extern int levelziel;       // spawn interval: a wave comes when ticks exceeds it
extern float hard;          // difficulty, 1 to 16
extern float combo;         // current chain of collected balls
extern int maxcombo;        // longest chain so far
extern float maxscore;      // best score so far
extern float anzeigealpha;  // opacity of the status display
extern int pol;             // player polarity: +1 white, -1 black
extern float spielerx;      // player centre
extern float spielery;
extern float spielerspx;  // player drift velocity, pixels per frame
extern float spielerspy;
extern float spielerboomx;  // player knock-back velocity, pixels per frame
extern float spielerboomy;
extern float stelle;  // position along its edge of the current wave
extern int farb;      // charge of the current wave's enemy and marker

extern platform::Ref<platform::TList> gegnerlist;
extern platform::Ref<platform::TList> extralist;
extern platform::Ref<platform::TList> spielerlist;
extern platform::Ref<platform::TList> spielerfxlist;
extern platform::Ref<platform::TList> boomlist;
extern platform::Ref<platform::TList> typolist;
extern platform::Ref<platform::TList> pfeillist;

}  // namespace game
