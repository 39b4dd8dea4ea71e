/*
 * Runs the game of the gravity and free shooters. It makes the four lists and the player, then in
 * each frame counts ticks towards a wave, may add a ball, draws the background and walks the
 * lists, player first and balls last.
 */
#include "variants/shooter/shooter_main.h"

#include "common/update_all.h"
#include "variants/common/bullet.h"
#include "variants/common/extra.h"
#include "variants/common/field.h"
#include "variants/common/gegner.h"
#include "variants/common/lists.h"
#include "variants/common/spieler.h"

namespace variants {

using namespace platform;

namespace {

// One enemy entering the band from `side`, at a random place along that edge.
void SpawnEnemy(int side) {
  const Entry entry = EdgeEntry(side, kBand);
  tgegner::create(entry.x, entry.y, entry.spx, entry.spy);
}

}  // namespace

void ShooterMain() {
  list = New<TList>();
  gegnerlist = New<TList>();
  bulletlist = New<TList>();
  extralist = New<TList>();
  Graphics(1024, 768, 0, 60, 0);
  AutoMidHandle(1);
  SetBlend(4);
  const Ref<tspieler> player = New<tspieler>();
  ListAddLast(list, player);
  const Image bg = LoadImage("bilder/bg.png", -1);
  int ticks = 0;
  int spawninterval = 300;
  const int wavesize = 3;

  // Never seeded: the same keys in the same frames give the same game.
  for (;;) {
    Cls();
    SetRotation(0);
    ticks = ticks + 1;
    if (ticks > spawninterval) {
      ticks = 0;
      // 300 becomes Trunc(285.71) = 285, then 271. The check comes before the division, so the
      // last step can take the interval below 60.
      if (spawninterval > 60) spawninterval = Trunc(spawninterval / D(1.05f));
      const int side = Rand(1, 4);
      for (int i = 1; i <= wavesize; ++i) SpawnEnemy(side);
    }
    if (Rand(0, 1000) < 1) textra::create();
    // Drawn after the spawn, but before any list walks, so every object's drawing lies over it.
    DrawImage(bg, 512, 384, 0);
    common::UpdateAll(list);
    common::UpdateAll(gegnerlist);
    common::UpdateAll(bulletlist);
    common::UpdateAll(extralist);
    SetRotation(0);
    DrawText(ToText(spawninterval), 300, 700);
    Flip(-1);
    GCCollect();
    if (KeyDown(kKeyEscape)) break;
  }
  End();
}

}  // namespace variants
