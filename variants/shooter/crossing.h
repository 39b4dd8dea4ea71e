// An enemy of the shooters crossing the band x 150..900, y 0..768 in a
// straight line, and the bullets that end it.
#pragma once

#include "variants/common/gegner.h"

namespace variants {

// Draws the enemy where it stands, moves it one step, takes it out of
// gegnerlist once that step leaves the band, and meets the bullets.
void CrossAndMeetBullets(tgegner& enemy);

// Takes the enemy out of gegnerlist together with every bullet whose picture
// touches its own where it stands, both under the drawing state in force.
void MeetBullets(tgegner& enemy);

}  // namespace variants
