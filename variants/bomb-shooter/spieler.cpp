// The bomb shooter's player: a gun that drifts under the enemies' pull,
// rebounds from the band's edges, turns with Left and Right, fires volleys
// with A, spends a ball on a bomb with Space and flips polarity with D.
#include "variants/common/spieler.h"

#include "variants/common/drift_state.h"
#include "variants/common/field.h"
#include "variants/magnet/player_steps.h"
#include "variants/shooter/gun.h"

namespace variants {

using namespace platform;

void tspieler::update() {
  SetAlpha(1);
  // Drawn, and tested for contacts, turned as the gun stood when the update began.
  SetRotation(rot);

  Drift(*this, 0.993f, kBand);
  Spin(*this);
  if (KeyDown(kKeyLeft)) rot = Single(D(rot) - 10);
  if (KeyDown(kKeyRight)) rot = Single(D(rot) + 10);
  if (KeyDown(kKeyA) && firecount > 3) {
    // From the player's centre: Drift has just copied it into x and y.
    Volley(*this);
    firecount = 0;
  }
  if (KeyHit(kKeyD)) pol = pol * -1;
  // Polled every frame, so a press while no ball is in stock is used up.
  if (KeyHit(kKeySpace) && bomb > 0) {
    spin = boost;
    bomb = bomb - 1;
  }

  DrawImage(image, spielerx, spielery, 0);

  TouchEnemies(*this);
  CollectBalls(*this);
  SetRotation(0);
}

}  // namespace variants
