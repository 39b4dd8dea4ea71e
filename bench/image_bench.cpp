// Pictures: ImagesCollide for the placements a frame asks about most, and
// LoadImage of a large built-in picture (decoding only, no disk).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/png_codec.h"

namespace {

using platform::Image;

// A round picture with its handle at the centre: alpha 255 inside the
// radius, fading to 0 over the outer `fade` texels.
Image RoundPicture(int size, double fade) {
  Image image = platform::New<platform::TImage>();
  image->source = "bench";
  image->width = image->height = size;
  image->handle_x = image->handle_y = size * 0.5f;
  const double c = size * 0.5;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const double d = std::hypot(x + 0.5 - c, y + 0.5 - c);
      const double alpha = std::clamp((c - d) / fade, 0.0, 1.0);
      image->texels.push_back(platform::PackArgb(static_cast<unsigned>(alpha * 255), 255, 180, 40));
    }
  }
  return image;
}

// Solid between `inner` and `outer` times the half size, clear elsewhere.
Image BandPicture(int size, double inner, double outer) {
  Image image = RoundPicture(size, 1);
  const double c = size * 0.5;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const double d = std::hypot(x + 0.5 - c, y + 0.5 - c) / c;
      image->texels[static_cast<std::size_t>(y) * size + x] =
          platform::PackArgb(d >= inner && d < outer ? 255 : 0, 255, 180, 40);
    }
  }
  return image;
}

void ResetPlatform() {
  platform::headless::Install();
  platform::Graphics(1024, 768, 0, 60, 0);
}

// 54 against 42, centres `distance` apart along a diagonal, under `degrees`
// and `scale` (the distance grows with the scale).
void Collide(benchmark::State& state, double degrees, int distance, bool expected, double scale = 1) {
  ResetPlatform();
  const Image large = RoundPicture(54, 4), medium = RoundPicture(42, 4);
  platform::SetRotation(static_cast<float>(degrees));
  platform::SetScale(static_cast<float>(scale), static_cast<float>(scale));
  const int offset = static_cast<int>(distance * scale / std::sqrt(2.0));
  if (platform::ImagesCollide(large, 400, 300, 0, medium, 400 + offset, 300 + offset, 0) != expected) {
    state.SkipWithError("unexpected collision result");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(platform::ImagesCollide(large, 400, 300, 0, medium, 400 + offset, 300 + offset, 0));
  }
}

// Boxes overlap and the solid parts meet: the search stops at the first shared pixel.
void CollideTurned37Touching(benchmark::State& state) { Collide(state, 37, 40, true); }
// Boxes overlap, solid parts do not: every candidate pixel is looked at.
void CollideTurned37BoxesOnly(benchmark::State& state) { Collide(state, 37, 52, false); }
void CollideTurned37FarApart(benchmark::State& state) { Collide(state, 37, 500, false); }
void CollideUnturnedTouching(benchmark::State& state) { Collide(state, 0, 40, true); }
void CollideUnturnedBoxesOnly(benchmark::State& state) { Collide(state, 0, 52, false); }
void CollideUnturnedFarApart(benchmark::State& state) { Collide(state, 0, 500, false); }

BENCHMARK(CollideTurned37Touching);
BENCHMARK(CollideTurned37BoxesOnly);
BENCHMARK(CollideTurned37FarApart);
BENCHMARK(CollideUnturnedTouching);
BENCHMARK(CollideUnturnedBoxesOnly);
BENCHMARK(CollideUnturnedFarApart);

// The costliest case at large scales: a ring around a disc, the boxes
// overlapping entirely and no pixel solid in both, so that every candidate
// pixel must be ruled out. The search follows runs of pixels that land on
// the same texels: its cost grows with the scale under a turn (rows) and
// barely without one.
void CollideRingAroundDisc(benchmark::State& state, double degrees) {
  ResetPlatform();
  const Image ring = BandPicture(54, 0.6, 1.0), disc = BandPicture(54, 0.0, 0.4);
  const auto scale = static_cast<float>(state.range(0));
  platform::SetRotation(static_cast<float>(degrees));
  platform::SetScale(scale, scale);
  if (platform::ImagesCollide(ring, 400, 300, 0, disc, 400, 300, 0)) {
    state.SkipWithError("unexpected collision");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(platform::ImagesCollide(ring, 400, 300, 0, disc, 400, 300, 0));
}
void CollideScaledTurned37(benchmark::State& state) { CollideRingAroundDisc(state, 37); }
void CollideScaledUnturned(benchmark::State& state) { CollideRingAroundDisc(state, 0); }
BENCHMARK(CollideScaledTurned37)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(CollideScaledUnturned)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A 768 x 768 picture with a radial alpha ramp, registered as a built-in file.
void LoadImage768(benchmark::State& state) {
  ResetPlatform();
  const Image radial = RoundPicture(768, 384);
  const std::vector<std::uint8_t> png = platform::EncodePng(radial->texels.data(), 768, 768);
  platform::IncbinAdd("bench/radial.png", png.data(), png.size());
  for (auto _ : state) {
    Image loaded = platform::LoadImage("incbin::bench/radial.png");
    benchmark::DoNotOptimize(loaded->texels.data());
    loaded = nullptr;
    platform::GCCollect();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 768 * 768 * 4);
  state.counters["png_bytes"] = static_cast<double>(png.size());
}
BENCHMARK(LoadImage768)->Unit(benchmark::kMillisecond);

}  // namespace
