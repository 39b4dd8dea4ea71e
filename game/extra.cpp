#include "game/extra.h"

#include "common/pull.h"
#include "game/boom.h"
#include "game/settings.h"
#include "game/spieler.h"
#include "game/state.h"
#include "game/typo.h"

namespace game {

using namespace platform;

textra::textra()
    : x(static_cast<float>(Rand(50, 974))),
      y(static_cast<float>(Rand(50, 718))),
      image(LoadImage("incbin::bilder/extra.png", -1)),
      boomimage(LoadImage("incbin::bilder/boom2.png", -1)) {}

Ref<textra> textra::create(int charge, float force) {
  Ref<textra> ball = New<textra>();
  ball->charge = charge;
  ball->force = force;
  ListAddLast(extralist, ball);
  return ball;
}

void textra::update() {
  SetRotation(0);
  dist = Single(Sqr((D(spielerx) - x) * (D(spielerx) - x) + (D(spielery) - y) * (D(spielery) - y)));
  spx = Single(D(spx) * 0.95f);
  spy = Single(D(spy) * 0.95f);
  x = Single(D(x) + spx);
  y = Single(D(y) + spy);

  // The pull uses the moved position but the distance measured before the
  // move; it reaches the position only in the next update.
  const double pullx = common::Pull(D(spielerx) - x, dist, force);
  const double pully = common::Pull(D(spielery) - y, dist, force);
  // Exactly one colour applies: charge is a whole number, pol is never 0.
  const bool white = charge < 1;
  const int grey = white ? 255 : 0;
  SetColor(grey, grey, grey);
  SetAlpha(0.2f);
  DrawLine(x, y, spielerx, spielery, 1);
  // Equal colours attract, different colours repel.
  const double towards = (white ? pol > 0 : pol < 0) ? 1 : -1;
  spx = Single(D(spx) + towards * pullx);
  spy = Single(D(spy) + towards * pully);
#ifdef KELVARION_CREDIT
  this->grey = grey;
#endif

  SetAlpha(alpha);
  SetScale(scale, scale);
  if (scale < 1.0f) scale = Single(D(scale) * 1.15f);
  DrawImage(image, x, y, 0);
  SetScale(1, 1);

  if (x < -20 || x > 1044 || y < -20 || y > 788) ListRemove(extralist, this);

  // Tested at full size and unturned, even while still growing in.
  for (tspieler* player : Each<tspieler>(spielerlist)) {
    if (ImagesCollide(image, Trunc(x), Trunc(y), 0, player->image, Trunc(player->x), Trunc(player->y), 0)) {
      Collect(grey);
    }
  }

  alpha = Single(D(alpha) - alphastep);
  if (alpha < 0.5f || alpha > 1.0f) alphastep = Single(D(alphastep) * -1);
}

void textra::Collect(int grey) {
  // The interval shrinks only for balls collected at top difficulty.
  if (hard > 15 && levelziel > settings::kLowestSpawnInterval) levelziel = levelziel - 20;
  if (hard < 16) hard = Single(D(hard) + 1);
  combo = Single(D(combo) + 1);
  if (D(maxcombo) < combo) {
    maxcombo = Trunc(combo);
    maxscore = Single(((D(combo) + 1) / 2) * combo);
  }
  ttypo::create(x, y, 255, 0, 100, "LEVEL " + ToText(Trunc(combo)));
  anzeigealpha = 1.0f;
  for (int i = 0; i < 30; ++i) tboom::create(x, y, grey, boomimage);
  ListRemove(extralist, this);
}

}  // namespace game
