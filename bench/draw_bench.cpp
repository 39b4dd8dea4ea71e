// Single drawing operations the game leans on: the 768x768 glow over the
// whole playfield, the floating text's four huge, mostly off-screen drawings,
// the stress scene's turned and magnified pictures on their own, and the
// scene's smallest drawings, where the cost of setting up a draw shows.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "bench/stress_scene.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

void OpenDisplay() {
  platform::headless::Install();
  platform::Graphics(1024, 768, 0, 60, 0);
  platform::AutoMidHandle(1);
  platform::SetBlend(3);
}

// A picture of the stress scene; null, with the benchmark skipped for that
// reason, when the scene is not there (LoadImage would end the program).
platform::Image ScenePicture(benchmark::State& state, const char* name) {
  const std::string path = bench::StressSceneFolder() + "/" + name + ".png";
  if (!std::ifstream(path)) {
    state.SkipWithError(("cannot read " + path).c_str());
    return nullptr;
  }
  return platform::LoadImage(path);
}

// The glow as the game draws it: centred, yellow, alpha 0.08; on whole
// pixels, and at the player's float position as in play, where every pixel
// is filtered.
void GlowPicture(benchmark::State& state, float x, float y) {
  OpenDisplay();
  const platform::Image glow = ScenePicture(state, "glow");
  if (!glow) return;
  platform::SetColor(255, 255, 0);
  platform::SetAlpha(0.08f);
  for (auto _ : state) platform::DrawImage(glow, x, y);
}
BENCHMARK_CAPTURE(GlowPicture, whole, 512.0f, 384.0f)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GlowPicture, fractional, 512.37f, 384.61f)->Unit(benchmark::kMicrosecond);

// One floating text near the end of its zoom: four drawings at scale 88.
void FloatingText(benchmark::State& state) {
  OpenDisplay();
  platform::SetColor(255, 0, 100);
  platform::SetAlpha(0.0102f);
  platform::SetRotation(0);
  const float x = -300, y = -200, scale = 88;
  for (auto _ : state) {
    platform::SetScale(3, scale);
    platform::DrawText("LEVEL 10", x, y);
    platform::SetScale(scale, 3);
    platform::DrawText("LEVEL 10", x, y);
    platform::SetScale(scale, scale);
    platform::DrawText("LEVEL 10", x, y);
    platform::SetScale(3, 3);
    platform::DrawText("LEVEL 10", x, y);
  }
}
BENCHMARK(FloatingText)->Unit(benchmark::kMicrosecond);

// A star's halo from the stress scene: turned, scaled by 1.5, faint.
void TurnedPicture(benchmark::State& state) {
  OpenDisplay();
  const platform::Image star = ScenePicture(state, "star");
  if (!star) return;
  platform::SetColor(255, 50, 0);
  platform::SetAlpha(0.302f);
  platform::SetScale(1.5f, 1.5f);
  platform::SetRotation(49);
  for (auto _ : state) platform::DrawImage(star, 819.42645f, 548.57983f);
}
BENCHMARK(TurnedPicture)->Unit(benchmark::kMicrosecond);

// The digit strip at x60: magnified over the whole screen, alpha 0.05.
void MagnifiedPicture(benchmark::State& state) {
  OpenDisplay();
  const platform::Image digits = ScenePicture(state, "digits");
  if (!digits) return;
  platform::SetAlpha(0.05f);
  platform::SetScale(60, 60);
  for (auto _ : state) platform::DrawImage(digits, 512, 384);
}
BENCHMARK(MagnifiedPicture)->Unit(benchmark::kMicrosecond);

// Many small drawings: the scene's opaque 16x32 block copied on whole
// pixels, and its shard particle turned, scaled down and faint. Each
// iteration draws 100 of them side by side.
void SmallCopy(benchmark::State& state) {
  OpenDisplay();
  const platform::Image block = ScenePicture(state, "block");
  if (!block) return;
  for (auto _ : state)
    for (int i = 0; i < 100; ++i) platform::DrawImage(block, static_cast<float>(24 + 9 * i), 300);
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(SmallCopy)->Unit(benchmark::kMicrosecond);

void SmallTurnedParticle(benchmark::State& state) {
  OpenDisplay();
  const platform::Image shard = ScenePicture(state, "shard");
  if (!shard) return;
  platform::SetColor(140, 140, 140);
  platform::SetAlpha(0.506f);
  platform::SetScale(0.4f, 0.4f);
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) {
      platform::SetRotation(static_cast<float>(37 * i % 360) + 0.5f);
      platform::DrawImage(shard, 20.3f + 9.7f * static_cast<float>(i), 400.6f);
    }
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(SmallTurnedParticle)->Unit(benchmark::kMicrosecond);

}  // namespace
