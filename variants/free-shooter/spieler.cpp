// The free shooter's ship: the four arrow keys move it while held, it fires
// by itself, and only a ball's spin turns it.
#include "spieler.h"

#include "gun.h"

namespace variants {

using namespace platform;

void tspieler::update() {
  // The picture and the pick-up test use the angle from before this update.
  SetRotation(rot);
  SpinAndFire(*this);
  // Each test sees the position before its own step, so the ship can end up
  // one step beyond the band's edge, and no further.
  if (KeyDown(37) && x > 150) x = Single(D(x) - 10);
  if (KeyDown(39) && x < 900) x = Single(D(x) + 10);
  if (KeyDown(38) && y > 0) y = Single(D(y) - 10);
  if (KeyDown(40) && y < 768) y = Single(D(y) + 10);
  ShowAndTakeBalls(*this);
}

}  // namespace variants
