// The magnet switch's enemy: a disc in its own colour crossing the screen.
// While magnetism is on it draws a line to the player and pulls it (same
// colour) or pushes it (the other colour).
#include "gegner.h"

#include "lists.h"
#include "pull.h"
#include "state.h"

namespace variants {

using namespace platform;

void tgegner::update() {
  SetAlpha(1);
  dist = Single(Sqr((D(x) - spielerx) * (D(x) - spielerx) + (D(y) - spielery) * (D(y) - spielery)));

  // Exactly one colour applies: charge is 0 or 1, pol is never 0.
  const bool white = charge < 1;
  SetColor(white ? 255 : 0, white ? 255 : 0, white ? 255 : 0);
  if (aktiv > 0) {
    DrawLine(x, y, spielerx, spielery, 1);
    // The pull points from the player to the enemy: adding it attracts.
    const double pullx = common::Pull(D(x) - spielerx, dist, force);
    const double pully = common::Pull(D(y) - spielery, dist, force);
    const bool same_colour = white ? pol > 0 : pol < 0;
    const double sign = same_colour ? 1 : -1;
    spielerspx = Single(D(spielerspx) + sign * pullx);
    spielerspy = Single(D(spielerspy) + sign * pully);
  }

  SetRotation(0);
  DrawImage(image, x, y, 0);
  x = Single(D(x) + spx);
  y = Single(D(y) + spy);
  if (x < 0 || x > 1024 || y < 0 || y > 768) ListRemove(gegnerlist, this);
}

}  // namespace variants
