// The bomb shooter's enemy: it pulls (or, under polarity -1, pushes) the
// player, draws itself and a line to the player, crosses the band in a
// straight line, and is destroyed by the bullets that touch it.
#include "gegner.h"

#include "bullet.h"
#include "drift_state.h"
#include "lists.h"
#include "pull.h"

namespace variants {

using namespace platform;

void tgegner::update() {
  SetAlpha(1);
  const double dx = D(x) - spielerx;
  const double dy = D(y) - spielery;
  dist = Single(Sqr(dx * dx + dy * dy));
  const double pullx = common::Pull(dx, dist, force);
  const double pully = common::Pull(dy, dist, force);
  if (pol > 0) {
    spielerspx = Single(D(spielerspx) + pullx);
    spielerspy = Single(D(spielerspy) + pully);
  }
  if (pol < 0) {
    spielerspx = Single(D(spielerspx) - pullx);
    spielerspy = Single(D(spielerspy) - pully);
  }

  // Drawn, with its line, where it stood before this update's step.
  SetRotation(0);
  DrawImage(image, x, y, 0);
  SetAlpha(0.7f);
  DrawLine(x, y, spielerx, spielery, 1);

  x = Single(D(x) + spx);
  y = Single(D(y) + spy);
  if (x < 150 || x > 900 || y < 0 || y > 768) ListRemove(gegnerlist, this);

  for (tbullet* b : Each<tbullet>(bulletlist)) {
    if (ImagesCollide(image, Trunc(x), Trunc(y), 0, b->image, Trunc(b->x), Trunc(b->y), 0)) {
      ListRemove(bulletlist, b);
      ListRemove(gegnerlist, this);
    }
  }
}

}  // namespace variants
