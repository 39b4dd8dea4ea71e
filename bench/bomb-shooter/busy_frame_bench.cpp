// The bomb shooter's busiest frame on the headless backend: three frames
// after a bomb, A held, so the gun fires a ten-bullet volley; six volleys
// already in flight; twenty enemies testing every bullet, five of them hit;
// a few balls lying about.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "platform/headless.h"
#include "platform/platform.h"
#include "variants/bomb-shooter/main.h"
#include "variants/common/bullet.h"
#include "variants/common/drift_state.h"
#include "variants/common/extra.h"
#include "variants/common/gegner.h"
#include "variants/common/lists.h"
#include "variants/common/spieler.h"

namespace {

using namespace platform;

// The scene, fresh: the gun spinning from a bomb three frames ago, volleys
// fired every fourth frame before it, spread around the gun's direction.
void BuildScene() {
  for (auto* l : {&variants::list, &variants::gegnerlist, &variants::bulletlist, &variants::extralist})
    *l = New<TList>();
  variants::hard = 7;
  variants::spielerx = 512;
  variants::spielery = 384;
  variants::spielerspx = 0;
  variants::spielerspy = 0;
  const Ref<variants::tspieler> player = New<variants::tspieler>();
  player->spin = Single(D(player->boost) / 1.01 / 1.01 / 1.01);
  player->firecount = 4;  // A is held: this frame fires
  ListAddLast(variants::list, player);
  for (int volley = 0; volley < 6; ++volley) {
    for (int i = 0; i < 10; ++i) {
      auto b = variants::tbullet::create(512, 384, -90 + 36 * volley + 2 * i - 10);
      // Where its last update drew it, 10 px short of its next place.
      const double drawn_at = 20 + 40 * volley;
      b->x = static_cast<float>(512 + drawn_at * Cos(b->angle));
      b->y = static_cast<float>(384 + drawn_at * Sin(b->angle));
      b->dist = static_cast<float>(drawn_at + 10);
    }
  }
  // Five enemies in the way of the volleys beyond the first, fifteen more on a
  // ring clear of them; all pull with the top force.
  auto enemy = [](double angle, double r, float spx) {
    variants::tgegner::create(static_cast<float>(512 + r * Cos(angle)), static_cast<float>(384 + r * Sin(angle)), spx,
                              0.0f, 7.0f);
  };
  for (int volley = 1; volley < 6; ++volley) enemy(-90 + 36 * volley, 20 + 40 * volley, 1.0f);
  for (int i = 0; i < 15; ++i) enemy(24.0 * i + 12, 320, i % 2 ? 1.0f : -1.0f);
  for (int i = 0; i < 4; ++i) {
    auto ball = variants::textra::create();
    ball->x = 300 + 150 * i;
    ball->y = 150;
  }
}

void BombShooterBusyFrame(benchmark::State& state) {
  if (chdir(KELVARION_BIN_DIR) != 0) state.SkipWithError("cannot enter the programs' folder");
  headless::Install();
  Graphics(1024, 768, 16, 60, 0);
  AutoMidHandle(1);
  SetBlend(4);
  const Image bg = LoadImage("bilder/bg.png", -1);
  headless::HoldKey(0, kKeyA);  // down from the first present on
  Flip(-1);
  int ticks = 0;
  for (auto _ : state) {
    state.PauseTiming();
    BuildScene();
    GCCollect();
    ticks = 0;
    state.ResumeTiming();
    variants::RunningFrame(ticks, bg);
    benchmark::DoNotOptimize(headless::Screen().Row(0));
  }
  // What the last frame left: the volley it fired, the hits it made.
  state.counters["bullets_after"] = static_cast<double>(variants::bulletlist->Count());
  state.counters["enemies_after"] = static_cast<double>(variants::gegnerlist->Count());
}
BENCHMARK(BombShooterBusyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
