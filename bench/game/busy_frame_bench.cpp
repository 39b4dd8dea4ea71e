// One running frame of a busy game on the headless backend: twenty enemies,
// four hundred particles, four zooming texts, the player and the glow.
#include <benchmark/benchmark.h>

#include <cmath>

#include "assets/game_pictures.h"
#include "game/anzeige.h"
#include "game/boom.h"
#include "game/gegner.h"
#include "game/main.h"
#include "game/spieler.h"
#include "game/state.h"
#include "game/typo.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

using namespace platform;

void MakeLists() {
  for (auto* list : {&game::gegnerlist, &game::extralist, &game::spielerlist, &game::spielerfxlist, &game::boomlist,
                     &game::typolist, &game::pfeillist})
    *list = New<TList>();
}

// The busy scene, fresh: enemies crossing at every force, a burst of
// particles part-way out, texts in their zoom.
void BuildScene() {
  MakeLists();
  game::hard = 16;
  game::levelziel = 1 << 30;  // no wave during the measurement
  ListAddLast(game::spielerlist, New<game::tspieler>());
  for (int i = 0; i < 20; ++i) {  // on a ring around the player, clear of it
    const double angle = 18.0 * i;
    game::tgegner::create(static_cast<float>(512 + 300 * Cos(angle)), static_cast<float>(384 + 280 * Sin(angle)), 1, 0,
                          static_cast<float>(1 + i % 16), i % 2);
  }
  const Image shard = LoadImage("incbin::bilder/boom.png", -1);
  for (int i = 0; i < 400; ++i) {
    auto p = game::tboom::create(512, 384, i % 2 ? 255 : 0, shard);
    p->dist = static_cast<float>(i % 300);
    p->scale = p->alpha = 1.0f - static_cast<float>(i) / 450.0f;
  }
  for (int i = 0; i < 4; ++i) {
    auto t = game::ttypo::create(300.0f + 50.0f * static_cast<float>(i), 300, 255, 0, 100, "LEVEL 10");
    t->age = 61 + 10 * i;
    t->scale = 3.0f * std::pow(1.07f, static_cast<float>(10 * i + 5));
    t->alpha = 0.2f;
  }
}

void BusyGameFrame(benchmark::State& state) {
  headless::Install();
  for (const assets::EmbeddedFile& p : assets::kGamePictures) IncbinAdd(p.name, p.data, p.size);
  Graphics(1024, 768, 0, 60, 0);
  AutoMidHandle(1);
  SetBlend(3);
  const Image glow = LoadImage("incbin::bilder/schein.png", -1);
  const Ref<game::tanzeige> display = New<game::tanzeige>();
  int ticks = 0;
  for (auto _ : state) {
    state.PauseTiming();
    BuildScene();
    GCCollect();
    state.ResumeTiming();
    game::RunningFrame(ticks, *display, glow);
    benchmark::DoNotOptimize(headless::Screen().Row(0));
  }
}
BENCHMARK(BusyGameFrame)->Unit(benchmark::kMillisecond);

}  // namespace
