/*
 * Moves the drifting player and resolves its contacts. Drift updates the shared position and
 * velocity, which the enemies' pull also writes, and the contact tests then use the x and y it
 * copied.
 */
#include "variants/magnet/player_steps.h"

#include "variants/common/drift_state.h"
#include "variants/common/extra.h"
#include "variants/common/gegner.h"
#include "variants/common/lists.h"

namespace variants {

using namespace platform;

void Drift(tspieler& player, float damping, const Field& field) {
  spielerx = Single(D(spielerx) + spielerspx);
  spielery = Single(D(spielery) + spielerspy);
  player.x = spielerx;
  player.y = spielery;
  // Damping comes after the move, so it slows only the next step: with damping 0.995 a speed of 10
  // becomes 9.95 for the next update.
  spielerspx = Single(D(spielerspx) * damping);
  spielerspy = Single(D(spielerspy) * damping);
  if (field.OutsideAcross(spielerx)) spielerspx = Single(D(spielerspx) * -1);
  if (field.OutsideDown(spielery)) spielerspy = Single(D(spielerspy) * -1);
}

void TouchEnemies(const tspieler& player) {
  for (tgegner* enemy : Each<tgegner>(gegnerlist)) {
    // Trunc drops the fraction of the float centres, so contact is tested at whole pixels; the
    // ball's position is passed as it stands.
    if (ImagesCollide(player.image, Trunc(player.x), Trunc(player.y), 0, enemy->image, Trunc(enemy->x), Trunc(enemy->y),
                      0))
      ListRemove(gegnerlist, enemy);
  }
}

void CollectBalls(const tspieler& player) {
  for (textra* ball : Each<textra>(extralist)) {
    if (ImagesCollide(player.image, Trunc(player.x), Trunc(player.y), 0, ball->image, ball->x, ball->y, 0)) {
      ListRemove(extralist, ball);
      bomb = bomb + 1;
    }
  }
}

}  // namespace variants
