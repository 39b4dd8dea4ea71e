#include "game/gegner.h"

#include "common/pull.h"
#include "game/boom.h"
#include "game/settings.h"
#include "game/spieler.h"
#include "game/state.h"
#include "game/typo.h"

namespace game {

using namespace platform;

namespace {

bool Inside(const settings::Zone& zone, float x, float y) {
  return zone.left < x && x < zone.right && zone.top < y && y < zone.bottom;
}

bool StrictlyBetween(double low, double value, double high) { return low < value && value < high; }

}  // namespace

tgegner::tgegner()
    : image(LoadImage("incbin::bilder/gegner.png", -1)),
      warnimage(LoadImage("incbin::bilder/warning.png", -1)),
      boomimage(LoadImage("incbin::bilder/boom.png", -1)) {}

Ref<tgegner> tgegner::create(float x, float y, float spx, float spy, float force, int charge) {
  Ref<tgegner> e = New<tgegner>();
  e->x = x;
  e->y = y;
  e->spx = spx;
  e->spy = spy;
  e->force = force;
  e->charge = charge;
  // White turns anticlockwise on screen, black clockwise.
  if (charge < 1) e->spin = Single(D(force) * -0.5);
  if (charge > 0) e->spin = Single(D(force) * 0.5);
  ListAddLast(gegnerlist, e);
  return e;
}

void tgegner::update() {
  DrawHalo();
  rot = Single(D(rot) + spin);
  dist = Single(Sqr((D(x) - spielerx) * (D(x) - spielerx) + (D(y) - spielery) * (D(y) - spielery)));

  ActOnPlayer();

  // The test runs under rotation 0 and scale 1: the star's unturned shape.
  for (tspieler* player : Each<tspieler>(spielerlist)) {
    if (ImagesCollide(image, Trunc(x), Trunc(y), 0, player->image, Trunc(player->x), Trunc(player->y), 0)) Burst();
  }

  if (x < -100 || x > 1124 || y < -100 || y > 868) ListRemove(gegnerlist, this);

  // Drawn also in the update that removed it: seen once more where it hit.
  SetRotation(rot);
  DrawImage(image, x, y, 0);
}

void tgegner::DrawHalo() {
  SetRotation(0);
  SetScale(warnscale, warnscale);
  SetAlpha(warnalpha);
  SetColor(255, 50, 0);
  x = Single(D(x) + spx);
  y = Single(D(y) + spy);
  DrawImage(warnimage, x, y, 0);
  SetScale(1, 1);
  SetAlpha(1);

  warnalpha = Single(D(warnalpha) + warnalphastep);
  warnscale = Single(D(warnscale) + warnscalestep);
  warncount = warncount + 1;
  if (warncount > D(force) * 10) {
    warnscalestep = Single(D(warnscalestep) * -1);
    warncount = 0;
  }
  if (warnalpha > 0.4f || warnalpha < 0.1f) warnalphastep = Single(D(warnalphastep) * -1);
}

void tgegner::ActOnPlayer() {
  // Exactly one colour applies: charge is a whole number, pol is never 0.
  const bool white = charge < 1;
  const bool same_colour = white ? pol > 0 : pol < 0;

  grey = white ? 255 : 0;
  SetColor(grey, grey, grey);
  SetRotation(0);
  SetAlpha(0.5f);
  DrawLine(x, y, spielerx, spielery, 1);
  SetAlpha(white ? 1.0f : 0.8f);  // the star's own opacity
  if (!Inside(white ? settings::kWhiteEnemyZone : settings::kBlackEnemyZone, x, y)) return;

  // The pull points from the player to the enemy: adding it attracts the
  // player, subtracting it repels. Worked out afresh wherever it is used.
  auto pullx = [this] { return common::Pull(D(x) - spielerx, dist, force); };
  auto pully = [this] { return common::Pull(D(y) - spielery, dist, force); };
  if (same_colour) {
    spielerspx = Single(D(spielerspx) + pullx());
    spielerspy = Single(D(spielerspy) + pully());
    return;
  }
  // Repulsion stops near the borders, each axis on its own: a white enemy
  // tests where the push would carry the player, a black one where it is.
  const double tested_x = white ? D(spielerx) - spielerspx - pullx() : D(spielerx);
  if (StrictlyBetween(30, tested_x, 994)) spielerspx = Single(D(spielerspx) - pullx());
  const double tested_y = white ? D(spielery) - spielerspy - pully() : D(spielery);
  if (StrictlyBetween(30, tested_y, 738)) spielerspy = Single(D(spielerspy) - pully());
}

void tgegner::Burst() {
  // Each particle comes with its share of the knock-back, 2 * force / dist
  // from the enemy towards the player, stored after every step.
  const double knock_force = D(force) * 2;
  for (int i = 0; i < 40; ++i) {
    tboom::create(x, y, grey, boomimage);
    spielerboomx = Single(D(spielerboomx) - common::Pull(D(x) - spielerx, dist, knock_force));
    spielerboomy = Single(D(spielerboomy) - common::Pull(D(y) - spielery, dist, knock_force));
  }
  hard = Single(D(hard) - settings::kHitPenalty);
  combo = Single(D(combo) - settings::kHitPenalty);
  if (combo < 0) combo = 0;
  if (hard < 1) hard = 1;
  levelziel = 300;
  anzeigealpha = 1;
  ttypo::create(x, y, 255, 50, 0, "WATCH OUT!");
  ListRemove(gegnerlist, this);
}

}  // namespace game
