/*
 * Runs the turning player's frame from the shared player steps: a drift on the screen with damping
 * 0.993, the keys, the drawing, then the contact tests.
 */
#include "variants/magnet/turning_player.h"

#include "platform/platform.h"
#include "variants/common/drift_state.h"
#include "variants/magnet/player_steps.h"

namespace variants {

using namespace platform;

void UpdateTurningPlayer(tspieler& player, Tint positive, Tint negative) {
  if (pol < 0) SetColor(negative.red, negative.green, negative.blue);
  if (pol > 0) SetColor(positive.red, positive.green, positive.blue);
  SetAlpha(1);
  SetRotation(player.rot);
  Drift(player, 0.993f, kScreen);
  if (KeyDown(kKeyLeft)) player.rot = Single(D(player.rot) - 10);
  if (KeyDown(kKeyRight)) player.rot = Single(D(player.rot) + 10);
  // KeyHit rather than KeyDown, so holding D flips pol once and not in every frame.
  if (KeyHit(kKeyD)) pol = pol * -1;
  DrawImage(player.image, spielerx, spielery, 0);
  TouchEnemies(player);
  CollectBalls(player);
  SetRotation(0);
}

}  // namespace variants
