#include "game/spieler.h"

#include "game/settings.h"
#include "game/spielerfx.h"
#include "game/state.h"

namespace game {

using namespace platform;

tspieler::tspieler() : image(LoadImage("incbin::bilder/spieler.png", -1)) {}

void tspieler::update() {
  if (alpha < 1.0f) alpha = Single(D(alpha) + 0.05f);

  // The trail drops a ring every third update, where the last update left us.
  fxcount = fxcount + 1;
  if (fxcount > 2) {
    tspielerfx::create(x, y, grey);
    fxcount = 0;
  }

  if (pol < 0) grey = 0;
  if (pol > 0) grey = 255;
  SetColor(grey, grey, grey);
  SetAlpha(alpha);
  SetRotation(rot);

  spielerx = Single(D(spielerx) + spielerspx);
  spielery = Single(D(spielery) + spielerspy);
  spielerx = Single(D(spielerx) + spielerboomx);
  spielery = Single(D(spielery) + spielerboomy);
  spielerboomx = Single(D(spielerboomx) * 0.97f);
  spielerboomy = Single(D(spielerboomy) * 0.97f);
  x = spielerx;
  y = spielery;
  spielerspx = Single(D(spielerspx) * settings::kDriftDamping);
  spielerspy = Single(D(spielerspy) * settings::kDriftDamping);

  // Rebound: the velocities are damped first, then reversed and amplified,
  // again in every update spent outside the band.
  if (spielerx < 20 || spielerx > 1004) {
    spielerspx = Single(D(spielerspx) * -1.01f);
    spielerboomx = Single(D(spielerboomx) * -1.01f);
  }
  if (spielery < 20 || spielery > 748) {
    spielerspy = Single(D(spielerspy) * -1.01f);
    spielerboomy = Single(D(spielerboomy) * -1.01f);
  }

  rot = Single(D(rot) + spin);
  spin = Single(D(spin) / 1.01f);

  // A click shows from the next update: this one still draws the old colour.
  if (MouseHit(1)) {
    pol = pol * -1;
    alpha = 0;
  }

  DrawImage(image, spielerx, spielery, 0);
  SetRotation(0);
}

}  // namespace game
