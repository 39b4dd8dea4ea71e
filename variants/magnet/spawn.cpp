#include "spawn.h"

#include "drift_state.h"
#include "extra.h"
#include "gegner.h"
#include "platform.h"

namespace variants {

using namespace platform;

bool SpawnStep(int& ticks, int spawninterval, int wavesize, float top) {
  ticks = ticks + 1;
  if (ticks <= spawninterval) return false;
  ticks = 0;
  if (hard < top) hard = Single(D(hard) + 0.5);
  SpawnWave(wavesize);
  return true;
}

void SpawnWave(int wavesize) {
  const int side = Rand(1, 4);
  for (int i = 1; i <= wavesize; ++i) {
    switch (side) {
      case 1:
        tgegner::create(0, static_cast<float>(Rand(0, 768)), 1, 0, hard);
        break;
      case 2:
        tgegner::create(static_cast<float>(Rand(0, 1024)), 0, 0, 1, hard);
        break;
      case 3:
        tgegner::create(1024, static_cast<float>(Rand(0, 768)), -1, 0, hard);
        break;
      case 4:
        tgegner::create(static_cast<float>(Rand(0, 1024)), 768, 0, -1, hard);
        break;
    }
  }
}

void BallChance(int range) {
  if (Rand(0, range) < 1) textra::create();
}

}  // namespace variants
