// The free shooter's ship: the four arrow keys move it while held, it fires
// by itself, and only a ball's spin turns it.
#include "variants/common/spieler.h"

#include "variants/common/field.h"
#include "variants/shooter/gun.h"

namespace variants {

using namespace platform;

void tspieler::update() {
  // The picture and the pick-up test use the angle from before this update.
  SetRotation(rot);
  SpinAndFire(*this);
  // Each test sees the position before its own step, so the ship can end up
  // one step beyond the band's edge, and no further.
  if (KeyDown(kKeyLeft) && x > kBand.left) x = Single(D(x) - 10);
  if (KeyDown(kKeyRight) && x < kBand.right) x = Single(D(x) + 10);
  if (KeyDown(kKeyUp) && y > kBand.top) y = Single(D(y) - 10);
  if (KeyDown(kKeyDown) && y < kBand.bottom) y = Single(D(y) + 10);
  ShowAndTakeBalls(*this);
}

}  // namespace variants
