// The bomb shooter's enemy: it pulls (or, under polarity -1, pushes) the
// player, draws itself and a line to the player, crosses the band in a
// straight line, and is destroyed by the bullets that touch it.
#include "variants/common/gegner.h"

#include "variants/common/drift_state.h"
#include "variants/common/field.h"
#include "variants/magnet/enemy_steps.h"
#include "variants/shooter/crossing.h"

namespace variants {

using namespace platform;

void tgegner::update() {
  SetAlpha(1);
  MeasureDistance(*this);
  if (pol > 0) PullPlayer(*this, 1);
  if (pol < 0) PullPlayer(*this, -1);

  // Drawn, with its line, where it stood before this update's step.
  SetRotation(0);
  DrawImage(image, x, y, 0);
  SetAlpha(0.7f);
  DrawLine(x, y, spielerx, spielery, 1);

  // Out of the band it still meets the bullets of this update.
  Advance(*this, kBand);
  MeetBullets(*this);
}

}  // namespace variants
