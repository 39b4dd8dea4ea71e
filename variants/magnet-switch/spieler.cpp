// The magnet switch's player: a ring that drifts, turns back at the screen
// edges, takes the two keys, and removes the enemies and balls it touches.
#include "spieler.h"

#include "extra.h"
#include "gegner.h"
#include "lists.h"
#include "state.h"

namespace variants {

using namespace platform;

void tspieler::update() {
  // The look follows the keys as they were before this frame's presses.
  if (pol < 0) SetColor(0, 0, 0);
  if (pol > 0) SetColor(255, 255, 255);
  if (aktiv > 0) SetAlpha(1);
  if (aktiv < 0) SetAlpha(0.5f);
  SetRotation(rot);

  spielerx = Single(D(spielerx) + spielerspx);
  spielery = Single(D(spielery) + spielerspy);
  x = spielerx;
  y = spielery;
  spielerspx = Single(D(spielerspx) * 0.995f);
  spielerspy = Single(D(spielerspy) * 0.995f);

  // Outside an edge the velocity turns in every frame, without clamping: a
  // player too slow to come back in one frame jitters there.
  if (spielerx < 0 || spielerx > 1024) spielerspx = Single(D(spielerspx) * -1);
  if (spielery < 0 || spielery > 768) spielerspy = Single(D(spielerspy) * -1);

  if (KeyHit(37)) pol = pol * -1;
  if (KeyHit(39)) aktiv = aktiv * -1;

  DrawImage(image, spielerx, spielery, 0);

  // Both tests run under the player's rotation.
  for (tgegner* enemy : Each<tgegner>(gegnerlist)) {
    if (ImagesCollide(image, Trunc(x), Trunc(y), 0, enemy->image, Trunc(enemy->x), Trunc(enemy->y), 0))
      ListRemove(gegnerlist, enemy);
  }
  for (textra* ball : Each<textra>(extralist)) {
    if (ImagesCollide(image, Trunc(x), Trunc(y), 0, ball->image, ball->x, ball->y, 0)) {
      ListRemove(extralist, ball);
      bomb = bomb + 1;
    }
  }

  SetRotation(0);
}

}  // namespace variants
