// The bomb shooter's player: a gun that drifts under the enemies' pull,
// rebounds from the band's edges, turns with Left and Right, fires volleys
// with A, spends a ball on a bomb with Space and flips polarity with D.
#include "spieler.h"

#include "bullet.h"
#include "drift_state.h"
#include "extra.h"
#include "gegner.h"
#include "lists.h"

namespace variants {

using namespace platform;

namespace {

constexpr int kLeft = 37;
constexpr int kRight = 39;
constexpr int kFire = 65;  // A
constexpr int kFlip = 68;  // D
constexpr int kBomb = 32;  // Space

// n + 1 bullets from the player's centre, n being the spin, each turned by
// -10 to +9 degrees around the gun's direction.
void Volley(float rot, float spin) {
  const int n = Trunc(spin);
  for (int i = 0; i <= n; ++i) {
    const int ahead = Rand(0, 10);
    const int back = Rand(1, 10);
    tbullet::create(Trunc(spielerx), Trunc(spielery), Trunc(D(rot) + ahead - back));
  }
}

}  // namespace

void tspieler::update() {
  SetAlpha(1);
  // Drawn, and tested for contacts, turned as the gun stood when the update began.
  SetRotation(rot);

  spielerx = Single(D(spielerx) + spielerspx);
  spielery = Single(D(spielery) + spielerspy);
  x = spielerx;
  y = spielery;
  spielerspx = Single(D(spielerspx) * 0.993f);
  spielerspy = Single(D(spielerspy) * 0.993f);
  if (spielerx < 150 || spielerx > 900) spielerspx = Single(D(spielerspx) * -1);
  if (spielery < 0 || spielery > 768) spielerspy = Single(D(spielerspy) * -1);

  rot = Single(D(rot) + spin);
  spin = Single(D(spin) / 1.01f);
  firecount = firecount + 1;
  if (KeyDown(kLeft)) rot = Single(D(rot) - 10);
  if (KeyDown(kRight)) rot = Single(D(rot) + 10);
  if (KeyDown(kFire) && firecount > 3) {
    Volley(rot, spin);
    firecount = 0;
  }
  if (KeyHit(kFlip)) pol = pol * -1;
  // Polled every frame, so a press while no ball is in stock is used up.
  if (KeyHit(kBomb) && bomb > 0) {
    spin = boost;
    bomb = bomb - 1;
  }

  DrawImage(image, spielerx, spielery, 0);

  for (tgegner* g : Each<tgegner>(gegnerlist)) {
    if (ImagesCollide(image, Trunc(x), Trunc(y), 0, g->image, Trunc(g->x), Trunc(g->y), 0)) ListRemove(gegnerlist, g);
  }
  for (textra* e : Each<textra>(extralist)) {
    if (ImagesCollide(image, Trunc(x), Trunc(y), 0, e->image, e->x, e->y, 0)) {
      ListRemove(extralist, e);
      bomb = bomb + 1;
    }
  }
  SetRotation(0);
}

}  // namespace variants
