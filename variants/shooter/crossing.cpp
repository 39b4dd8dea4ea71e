#include "variants/shooter/crossing.h"

#include "variants/common/bullet.h"
#include "variants/common/field.h"
#include "variants/common/lists.h"

namespace variants {

using namespace platform;

void CrossAndMeetBullets(tgegner& enemy) {
  SetRotation(0);
  DrawImage(enemy.image, enemy.x, enemy.y, 0);
  // Out of the band it still meets the bullets of this update.
  Advance(enemy, kBand);
  MeetBullets(enemy);
}

void MeetBullets(tgegner& enemy) {
  // A bullet already taken by an enemy earlier in the list is no longer found.
  for (tbullet* bullet : Each<tbullet>(bulletlist)) {
    if (ImagesCollide(enemy.image, Trunc(enemy.x), Trunc(enemy.y), 0, bullet->image, Trunc(bullet->x), Trunc(bullet->y),
                      0)) {
      ListRemove(bulletlist, bullet);
      ListRemove(gegnerlist, &enemy);
    }
  }
}

}  // namespace variants
