// The magnet solo: a player that drifts among enemies that all pull it while
// its polarity is positive and all push it while negative; D flips the
// polarity, the arrows turn the player. Never seeded: every run brings the
// same enemies and balls.
#include "platform/platform.h"
#include "variants/common/drift_state.h"
#include "variants/common/field.h"
#include "variants/common/program_main.h"
#include "variants/magnet/magnet_game.h"
#include "variants/magnet/spawn.h"

namespace variants {

using namespace platform;

void main() {
  const Ref<tspieler> player = StartUp();
  int ticks = 0;
  const int spawninterval = 300;
  const int wavesize = 1;

  for (;;) {
    Cls();
    SetRotation(0);
    SpawnStep(ticks, spawninterval, wavesize, 7.0f, kScreen);
    BallChance(1000);
    // Set after the clearing: the first frame is cleared black, every later one in this colour.
    SetClsColor(50, 100, 100);
    UpdateLists();
    // The counters over everything.
    DrawCounters(ToText(hard));
    Flip(-1);
    GCCollect();
    if (KeyDown(kKeyEscape)) break;
  }
  End();
}

}  // namespace variants
