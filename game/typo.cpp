#include "game/typo.h"

#include "game/state.h"

namespace game {

using namespace platform;

Ref<ttypo> ttypo::create(float x, float y, int red, int green, int blue, std::string text) {
  Ref<ttypo> t = New<ttypo>();
  t->x = Single(D(x) - 50);
  t->y = Single(D(y) - 50);
  t->red = red;
  t->green = green;
  t->blue = blue;
  t->text = std::move(text);
  ListAddLast(typolist, t);
  return t;
}

void ttypo::update() {
  age = age + 1;
  SetColor(red, green, blue);
  SetAlpha(alpha);
  SetRotation(0);
  // Four layers from one corner: stretched in height, in width, in both, and
  // plain. While the scale is 3 they coincide.
  SetScale(3, scale);
  DrawText(text, x, y);
  SetScale(scale, 3);
  DrawText(text, x, y);
  SetScale(scale, scale);
  DrawText(text, x, y);
  SetScale(3, 3);
  DrawText(text, x, y);

  if (age < 60 && alpha < 0.3f) alpha = Single(D(alpha) + 0.01f);
  if (age > 60) {
    scale = Single(D(scale) * 1.07f);
    alpha = Single(D(alpha) / 1.07f);
    x = Single(D(x) - 7);
    y = Single(D(y) - 7);
  }
  SetScale(1, 1);
  if (alpha < 0.01f) ListRemove(typolist, this);
}

}  // namespace game
