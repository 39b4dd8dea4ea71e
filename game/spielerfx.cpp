/*
 * Draws one ring of the player's trail, dropped with a small jitter near the player in its grey.
 * It shrinks 0.01 and fades 0.02 per frame until it leaves its list.
 */
#include "game/spielerfx.h"

#include "game/state.h"

namespace game {

using namespace platform;

// The starting opacity follows the difficulty: hard 16 gives 0.8, which fades over about 40
// frames.
tspielerfx::tspielerfx() : alpha(Single(D(hard) / 20)), image(LoadImage("incbin::bilder/spieler.png", -1)) {}

Ref<tspielerfx> tspielerfx::create(float x, float y, int grey) {
  Ref<tspielerfx> fx = New<tspielerfx>();
  // A jitter of -2 to +2 per axis; the four draws in this order.
  const int x_plus = Rand(1, 3);
  const int x_minus = Rand(1, 3);
  fx->x = Single(D(x) + x_plus - x_minus);
  const int y_plus = Rand(1, 3);
  const int y_minus = Rand(1, 3);
  fx->y = Single(D(y) + y_plus - y_minus);
  fx->grey = grey;
  ListAddLast(spielerfxlist, fx);
  return fx;
}

void tspielerfx::update() {
  SetRotation(0);
  SetScale(scale, scale);
  SetAlpha(alpha);
  SetColor(grey, grey, grey);
  DrawImage(image, x, y, 0);
  SetScale(1, 1);
  scale = Single(D(scale) - 0.01f);
  alpha = Single(D(alpha) - 0.02f);
  if (alpha < 0.01f) ListRemove(spielerfxlist, this);
}

}  // namespace game
