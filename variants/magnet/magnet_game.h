// The start-up, the list walks and the counters that the magnet duo and the
// magnet solo share; the magnet switch shares the list walks.
#pragma once

#include <string>

#include "variants/common/spieler.h"

namespace variants {

// Makes list, gegnerlist and extralist, opens the 1024 by 768 window at
// 60 Hz, centres the handles of every picture, blends by alpha for the whole
// run, and makes the player in list, which it returns.
platform::Ref<tspieler> StartUp();

// The frame's walks: the player, the enemies, the balls.
void UpdateLists();

// The two counters, white and opaque at rotation 0: "SCORE: " and bomb at
// (300, 700), "LEVEL: " and `level` at (300, 720).
void DrawCounters(const std::string& level);

}  // namespace variants
