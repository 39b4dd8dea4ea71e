// The player's update of the magnet programs whose arrows turn the player's
// picture and whose D key flips the polarity. Only the tints differ.
#pragma once

#include "variants/common/spieler.h"

namespace variants {

struct Tint {
  int red, green, blue;
};

// One frame of the player: tinted by the polarity and turned by rot as they
// stood before this frame's keys, it drifts, reads Left and Right (while
// held, 10 degrees anticlockwise and clockwise) and D (a press flips pol),
// draws itself and tests its contacts under its turn, so that its collision
// shape turns with the picture. Leaves rotation 0.
void UpdateTurningPlayer(tspieler& player, Tint positive, Tint negative);

}  // namespace variants
