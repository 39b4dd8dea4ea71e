// An enemy of the two shooters crossing the band x 150..900, y 0..768 in a
// straight line, and the bullets that end it.
#pragma once

#include "gegner.h"

namespace variants {

// Draws the enemy where it stands, moves it one step, takes it out of
// gegnerlist once that step leaves the band, and takes it out together with
// every bullet whose picture touches its own.
void CrossAndMeetBullets(tgegner& enemy);

}  // namespace variants
