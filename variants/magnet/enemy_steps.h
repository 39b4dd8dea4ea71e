// Steps of the enemy's update that the magnet programs and the bomb shooter share.
#pragma once

#include "variants/common/gegner.h"

namespace variants {

// The enemy's distance to the player, stored in its dist.
void MeasureDistance(tgegner& enemy);

// Changes the player's velocity by force / dist towards the enemy
// (direction +1, a pull) or away from it (-1, a push). At dist 0 there is no
// direction, and the velocity stays as it is.
void PullPlayer(const tgegner& enemy, int direction);

}  // namespace variants
