/*
 * Draws an edge warning marker that starts fully opaque and loses 0.01 alpha per frame, leaving
 * its list after about 100 frames.
 */
#include "game/pfeil.h"

#include "game/state.h"

namespace game {

using namespace platform;

tpfeil::tpfeil() : image(LoadImage("incbin::bilder/pfeil.png", -1)) {}

Ref<tpfeil> tpfeil::create(float x, float y, int charge) {
  Ref<tpfeil> marker = New<tpfeil>();
  marker->x = x;
  marker->y = y;
  marker->charge = charge;
  ListAddLast(pfeillist, marker);
  return marker;
}

void tpfeil::update() {
  SetRotation(0);
  SetScale(1, 1);
  SetAlpha(alpha);
  // charge is 0 or 1: positive draws black, anything else white.
  if (charge > 0) grey = 0;
  if (charge < 1) grey = 255;
  SetColor(grey, grey, grey);
  DrawImage(image, x, y, 0);
  alpha = Single(D(alpha) - 0.01f);
  if (alpha < 0.01f) ListRemove(pfeillist, this);
}

}  // namespace game
