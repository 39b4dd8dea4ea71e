/*
 * Paces the enemy waves and balls of the drifting programs. SpawnStep raises hard before it calls
 * SpawnWave, so every enemy of a wave carries the raised force.
 */
#include "variants/magnet/spawn.h"

#include "platform/platform.h"
#include "variants/common/drift_state.h"
#include "variants/common/extra.h"
#include "variants/common/field.h"
#include "variants/common/gegner.h"

namespace variants {

using namespace platform;

bool SpawnStep(int& ticks, int spawninterval, int wavesize, float top, const Field& field) {
  ticks = ticks + 1;
  if (ticks <= spawninterval) return false;
  ticks = 0;
  // The test comes before the step, so hard can end up to 0.5 above a top that its half steps do
  // not hit exactly.
  if (hard < top) hard = Single(D(hard) + 0.5);
  SpawnWave(wavesize, field);
  return true;
}

void SpawnWave(int wavesize, const Field& field) {
  const int side = Rand(1, 4);
  for (int i = 1; i <= wavesize; ++i) {
    const Entry entry = EdgeEntry(side, field);
    tgegner::create(static_cast<float>(entry.x), static_cast<float>(entry.y), static_cast<float>(entry.spx),
                    static_cast<float>(entry.spy), hard);
  }
}

void BallChance(int range) {
  if (Rand(0, range) < 1) textra::create();
}

}  // namespace variants
