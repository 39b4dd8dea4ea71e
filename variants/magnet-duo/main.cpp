// The magnet duo: a player that drifts between white and black enemies, each
// pulling it when it has the player's colour and pushing it when not; D flips
// the colour, the arrows turn the player. Never seeded: every run brings the
// same enemies and balls.
#include "platform/platform.h"
#include "variants/common/field.h"
#include "variants/common/program_main.h"
#include "variants/magnet/magnet_game.h"
#include "variants/magnet/spawn.h"

namespace variants {

using namespace platform;

void main() {
  const Ref<tspieler> player = StartUp();
  const Image bg = LoadImage("bilder/bg.png", -1);
  int ticks = 0;
  const int spawninterval = 300;
  const int wavesize = 1;
  int wave = 0;
  SetClsColor(0, 120, 120);

  for (;;) {
    Cls();
    DrawCounters(ToText(wave));
    // The background lies over the texts, faint.
    SetAlpha(0.2f);
    DrawImage(bg, 512, 384, 0);
    // Counted after the wave is made; nothing in the wave reads it.
    if (SpawnStep(ticks, spawninterval, wavesize, 100.0f, kScreen)) wave = wave + 1;
    BallChance(1000);
    UpdateLists();
    Flip(-1);
    GCCollect();
    if (KeyDown(kKeyEscape)) break;
  }
  End();
}

}  // namespace variants
