// The gravity shooter's gun: it stands where the enemies have dragged the
// player position, fires by itself, and Left and Right turn it.
#include "variants/common/spieler.h"

#include "variants/gravity-shooter/state.h"
#include "variants/shooter/gun.h"

namespace variants {

using namespace platform;

void tspieler::update() {
  // The picture and the pick-up test use the angle from before this update.
  SetRotation(rot);
  x = spielerx;
  y = spielery;
  SpinAndFire(*this);
  // After the volley: the turn shows in the next one.
  if (KeyDown(kKeyLeft)) rot = Single(D(rot) - 10);
  if (KeyDown(kKeyRight)) rot = Single(D(rot) + 10);
  ShowAndTakeBalls(*this);
}

}  // namespace variants
