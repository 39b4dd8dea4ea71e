/*
 * Measures each enemy's distance to the player and turns it into a change of the player's
 * velocity. MeasureDistance must run before PullPlayer in the same update, because the pull reads
 * the dist it stores.
 */
#include "variants/magnet/enemy_steps.h"

#include "common/pull.h"
#include "variants/common/drift_state.h"

namespace variants {

using namespace platform;

void MeasureDistance(tgegner& enemy) {
  const double dx = D(enemy.x) - spielerx;
  const double dy = D(enemy.y) - spielery;
  enemy.dist = Single(Sqr(dx * dx + dy * dy));
}

void PullPlayer(const tgegner& enemy, int direction) {
  const double pullx = common::Pull(D(enemy.x) - spielerx, enemy.dist, enemy.force);
  spielerspx = Single(D(spielerspx) + direction * pullx);
  const double pully = common::Pull(D(enemy.y) - spielery, enemy.dist, enemy.force);
  spielerspy = Single(D(spielerspy) + direction * pully);
}

}  // namespace variants
