#include "game/boom.h"

#include "game/state.h"

namespace game {

using namespace platform;

namespace {

// Half a draw from 1 to 10 minus half another, each halving truncated: a
// whole number from -5 to 5. The first term is drawn first.
float SpinDraw() {
  const int first = Rand(1, 10) / 2;
  const int second = Rand(1, 10) / 2;
  return static_cast<float>(first - second);
}

}  // namespace

// Six draws, made in declaration order; one particle in ten starts a pixel out.
tboom::tboom()
    : angle(Rand(1, 360)),
      dist(static_cast<float>(Rand(1, 10) / 10)),
      speed(Rand(4, 6)),
      rot(Rand(1, 360)),
      spin(SpinDraw()) {}

Ref<tboom> tboom::create(float x, float y, int grey, Image image) {
  Ref<tboom> p = New<tboom>();
  p->x = x;
  p->y = y;
  p->grey = grey;
  p->image = std::move(image);
  ListAddLast(boomlist, p);
  return p;
}

void tboom::update() {
  SetScale(scale, scale);
  SetAlpha(alpha);
  SetRotation(static_cast<float>(rot));
  SetColor(grey, grey, grey);
  rot = Trunc(D(rot) + spin);
  drawx = Single(Cos(angle) * dist + x);
  drawy = Single(Sin(angle) * dist + y);
  dist = Single(D(dist) + speed);
  alpha = Single(D(alpha) * 0.99f);
  scale = Single(D(scale) * 0.99f);
  if (alpha < 0.01f) ListRemove(boomlist, this);
  // Drawn with the state from before this update's changes, also when leaving.
  DrawImage(image, drawx, drawy, 0);
  SetScale(1, 1);
}

}  // namespace game
