// The gravity shooter's enemy: it drags the player position straight towards
// itself by force / dist pixels, then crosses the band.
#include "variants/common/gegner.h"

#include "common/pull.h"
#include "variants/gravity-shooter/state.h"
#include "variants/shooter/crossing.h"

namespace variants {

using namespace platform;

void tgegner::update() {
  dist = Single(Sqr((D(x) - spielerx) * (D(x) - spielerx) + (D(y) - spielery) * (D(y) - spielery)));
  // Both axes from the same dist; each enemy starts where the one before it
  // left the position. On the position itself (dist 0) nothing moves.
  spielerx = Single(D(spielerx) + common::Pull(D(x) - spielerx, dist, force));
  spielery = Single(D(spielery) + common::Pull(D(y) - spielery, dist, force));
  CrossAndMeetBullets(*this);
}

}  // namespace variants
