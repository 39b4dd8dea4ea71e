// The magnet duo's enemy: white (charge 0) or black (1); it pulls a player of
// its own colour and pushes one of the other, and draws a line to the player
// in its colour under its picture.
#include "platform/platform.h"
#include "variants/common/drift_state.h"
#include "variants/common/field.h"
#include "variants/magnet/enemy_steps.h"

namespace variants {

using namespace platform;

void tgegner::update() {
  SetAlpha(1);
  MeasureDistance(*this);
  // charge is 0 or 1 and pol never 0: exactly one colour, one direction.
  if (charge < 1) {
    SetColor(255, 255, 255);
    if (pol > 0) PullPlayer(*this, 1);
    if (pol < 0) PullPlayer(*this, -1);
  }
  if (charge > 0) {
    SetColor(0, 0, 0);
    if (pol > 0) PullPlayer(*this, -1);
    if (pol < 0) PullPlayer(*this, 1);
  }
  SetRotation(0);
  DrawLine(x, y, spielerx, spielery, 1);
  DrawImage(image, x, y, 0);
  Advance(*this, kScreen);
}

}  // namespace variants
