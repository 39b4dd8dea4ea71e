/*
 * Implements the two helpers: HoldDuring presses the key at present first - 1 and releases it at
 * present last, and FreshBullets counts listed bullets at distance 40.
 */
#include "tests/variants/bomb-shooter/support/bomb_run.h"

#include "platform/headless.h"
#include "variants/common/bullet.h"

namespace bomb_testing {

namespace headless = platform::headless;

void HoldDuring(int key, int first, int last) {
  headless::HoldKey(first - 1, key);
  headless::At(last, {headless::EventType::KeyUp, key});
}

int FreshBullets() {
  int n = 0;
  for (const variants::tbullet* b : platform::Each<variants::tbullet>(variants::bulletlist)) n += b->dist == 40;
  return n;
}

}  // namespace bomb_testing
