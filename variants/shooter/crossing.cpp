#include "crossing.h"

#include "bullet.h"
#include "lists.h"

namespace variants {

using namespace platform;

void CrossAndMeetBullets(tgegner& enemy) {
  SetRotation(0);
  DrawImage(enemy.image, enemy.x, enemy.y, 0);
  enemy.x = Single(D(enemy.x) + enemy.spx);
  enemy.y = Single(D(enemy.y) + enemy.spy);
  // Out of the band it still meets the bullets of this update.
  if (enemy.x < 150 || enemy.x > 900 || enemy.y < 0 || enemy.y > 768) ListRemove(gegnerlist, &enemy);
  // Unturned pictures; a bullet already taken by an enemy earlier in the
  // list is no longer found.
  for (tbullet* bullet : Each<tbullet>(bulletlist)) {
    if (ImagesCollide(enemy.image, Trunc(enemy.x), Trunc(enemy.y), 0, bullet->image, Trunc(bullet->x), Trunc(bullet->y),
                      0)) {
      ListRemove(bulletlist, bullet);
      ListRemove(gegnerlist, &enemy);
    }
  }
}

}  // namespace variants
