// The magnet solo's enemy: white, it pulls the player while the polarity is
// positive and pushes it while negative, and draws a fainter line to the
// player over its picture.
#include "platform/platform.h"
#include "variants/common/drift_state.h"
#include "variants/common/field.h"
#include "variants/magnet/enemy_steps.h"

namespace variants {

using namespace platform;

void tgegner::update() {
  SetColor(255, 255, 255);
  SetAlpha(1);
  MeasureDistance(*this);
  if (pol > 0) PullPlayer(*this, 1);
  if (pol < 0) PullPlayer(*this, -1);
  SetRotation(0);
  DrawImage(image, x, y, 0);
  SetAlpha(0.7f);
  DrawLine(x, y, spielerx, spielery, 1);
  Advance(*this, kScreen);
}

}  // namespace variants
