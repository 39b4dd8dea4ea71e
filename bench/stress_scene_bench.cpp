// StressScene: one whole frame of the shared stress scene (2530 operations)
// drawn into the headless frame buffer, as the reference drawer times it:
// 30 frames of warm-up, then each timed frame from before its clear to its
// last draw. Reports the median and the fastest frame in milliseconds.
// Skipped, with the reason, when the scene cannot be read.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <optional>
#include <vector>

#include "bench/stress_scene.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

constexpr int kWarmUpFrames = 30;
constexpr int kTimedFrames = 300;

void StressScene(benchmark::State& state) {
  platform::headless::Install();
  platform::Graphics(1024, 768, 0, 60, 0);
  std::optional<bench::StressScene> loaded;
  try {
    loaded.emplace(bench::StressSceneFolder());
  } catch (const std::exception& e) {
    // The scene lives outside the checkout; without it the other benchmarks still run.
    state.SkipWithError(e.what());
    return;
  }
  const bench::StressScene& scene = *loaded;
  for (int i = 0; i < kWarmUpFrames; ++i) scene.DrawFrame();

  std::vector<double> millis;
  millis.reserve(kTimedFrames);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    scene.DrawFrame();
    benchmark::DoNotOptimize(platform::headless::Screen().Row(0));
    millis.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(millis.begin(), millis.end());
  const std::size_t n = millis.size();
  state.counters["median_ms"] = n % 2 ? millis[n / 2] : (millis[n / 2 - 1] + millis[n / 2]) / 2;
  state.counters["min_ms"] = millis.front();
  state.counters["frames"] = static_cast<double>(n);
}
BENCHMARK(StressScene)->Iterations(kTimedFrames)->Unit(benchmark::kMillisecond);

}  // namespace
