// The magnet switch's player: a ring that drifts, turns back at the screen
// edges, takes the two keys, and removes the enemies and balls it touches.
#include "variants/common/spieler.h"

#include "variants/magnet-switch/state.h"
#include "variants/magnet/player_steps.h"

namespace variants {

using namespace platform;

void tspieler::update() {
  // The look follows the keys as they were before this frame's presses.
  if (pol < 0) SetColor(0, 0, 0);
  if (pol > 0) SetColor(255, 255, 255);
  if (aktiv > 0) SetAlpha(1);
  if (aktiv < 0) SetAlpha(0.5f);
  SetRotation(rot);

  Drift(*this, 0.995f, kScreen);

  if (KeyHit(kKeyLeft)) pol = pol * -1;
  if (KeyHit(kKeyRight)) aktiv = aktiv * -1;

  DrawImage(image, spielerx, spielery, 0);

  // Both tests run under the player's rotation.
  TouchEnemies(*this);
  CollectBalls(*this);

  SetRotation(0);
}

}  // namespace variants
