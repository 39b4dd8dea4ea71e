// The magnet switch's enemy: a disc in its own colour crossing the screen.
// While magnetism is on it draws a line to the player and pulls it (same
// colour) or pushes it (the other colour).
#include "variants/common/gegner.h"

#include "variants/common/field.h"
#include "variants/magnet-switch/state.h"
#include "variants/magnet/enemy_steps.h"

namespace variants {

using namespace platform;

void tgegner::update() {
  SetAlpha(1);
  MeasureDistance(*this);

  // Exactly one colour applies: charge is 0 or 1, pol is never 0.
  const bool white = charge < 1;
  SetColor(white ? 255 : 0, white ? 255 : 0, white ? 255 : 0);
  if (aktiv > 0) {
    DrawLine(x, y, spielerx, spielery, 1);
    const bool same_colour = white ? pol > 0 : pol < 0;
    PullPlayer(*this, same_colour ? 1 : -1);
  }

  SetRotation(0);
  DrawImage(image, x, y, 0);
  Advance(*this, kScreen);
}

}  // namespace variants
