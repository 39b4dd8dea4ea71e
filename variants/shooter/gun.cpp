/*
 * Runs the shooters' gun. Spin advances rot and firecount, SpinAndFire resets firecount after each
 * volley, and ShowAndTakeBalls sets spin back to boost when the gun touches a ball.
 */
#include "variants/shooter/gun.h"

#include "variants/common/bullet.h"
#include "variants/common/extra.h"
#include "variants/common/lists.h"

namespace variants {

using namespace platform;

void SpinAndFire(tspieler& gun) {
  Spin(gun);
  if (gun.firecount > 3) {
    Volley(gun);
    gun.firecount = 0;
  }
}

void Spin(tspieler& gun) {
  gun.rot = Single(D(gun.rot) + gun.spin);
  // Dividing by 1.01 takes about 1% off per update: a spin of 10 becomes about 9.90.
  gun.spin = Single(D(gun.spin) / 1.01f);
  gun.firecount = gun.firecount + 1;
}

void Volley(const tspieler& gun) {
  const int n = Trunc(gun.spin);
  for (int i = 0; i <= n; ++i) {
    // The offset is Rand(0, 10) minus Rand(1, 10), so it runs from -10 to +9 degrees.
    const int clockwise = Rand(0, 10);
    const int anticlockwise = Rand(1, 10);
    tbullet::create(Trunc(gun.x), Trunc(gun.y), Trunc(D(gun.rot) + clockwise - anticlockwise));
  }
}

void ShowAndTakeBalls(tspieler& gun) {
  DrawImage(gun.image, gun.x, gun.y, 0);
  for (textra* ball : Each<textra>(extralist)) {
    if (ImagesCollide(gun.image, Trunc(gun.x), Trunc(gun.y), 0, ball->image, ball->x, ball->y, 0)) {
      ListRemove(extralist, ball);
      gun.spin = gun.boost;
    }
  }
  SetRotation(0);
  DrawText(ToText(gun.rot), 300, 100);
}

}  // namespace variants
