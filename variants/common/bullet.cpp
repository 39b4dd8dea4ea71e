/*
 * Holds bulletlist and the bullet's flight. create records the spawn point and appends the bullet
 * to bulletlist. Each update places the bullet dist from that point along angle, draws it, adds 10
 * to dist, and drops it once it is outside kBand.
 */
#include "variants/common/bullet.h"

#include "common/load_time_values.h"
#include "variants/common/field.h"
#include "variants/common/forms.h"
#include "variants/common/pictures.h"

namespace variants {

using namespace platform;

Ref<TList> bulletlist;

namespace {
const common::LoadTimeValues kLoadTime(bulletlist);
}  // namespace

tbullet::tbullet() : image(LoadPicture("bullet.png")) {}

Ref<tbullet> tbullet::create(int x, int y, int angle) {
  Ref<tbullet> b = New<tbullet>();
  b->startx = static_cast<float>(x);
  b->x = static_cast<float>(x);
  b->starty = static_cast<float>(y);
  b->y = static_cast<float>(y);
  b->angle = static_cast<float>(angle);
  ListAddLast(bulletlist, b);
  return b;
}

void tbullet::update() {
  if (kForms.bullet_drawing == BulletDrawing::kFullAlpha) SetAlpha(1);
  // The position is recomputed from the spawn point, not stepped: angle 90 at dist 30 gives
  // (startx, starty + 30).
  x = Single(D(startx) + Cos(angle) * dist);
  y = Single(D(starty) + Sin(angle) * dist);
  dist = Single(D(dist) + 10);
  SetRotation(Single(D(angle) + 90));
  DrawImage(image, x, y, 0);
  // Removed after it has been drawn where it left the field.
  if (kBand.Outside(x, y)) ListRemove(bulletlist, this);
}

}  // namespace variants
