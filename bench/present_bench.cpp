// Presenting a whole frame, per way a backend shows it: the SDL backend
// drawing in place in its window surface and scaling into it for the full
// screen (on an X display), the headless backend's copy; and the full-screen
// scaler on its own at the screen sizes the bomb shooter meets.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/backend.h"
#include "platform/frame_scaler.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/platform_state.h"

namespace platform {
std::unique_ptr<Backend> MakeSdlBackend();
}

namespace {

// On the X display DISPLAY names (for the full screen at 1920x1080, say
// `Xvfb :9 -screen 0 1920x1080x24` and DISPLAY=:9); skipped without one.
// Every present sends the whole frame, as after a Cls.
void Present(benchmark::State& state, int width, int height, int depth) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    state.SkipWithError("needs an X display: set DISPLAY");
    return;
  }
  platform::InstallBackend(platform::MakeSdlBackend());
  platform::Graphics(width, height, depth, 60, 0);
  platform::SetClsColor(0, 170, 170);
  platform::Cls();
  platform::PlatformState& s = platform::State();
  for (auto _ : state) {
    s.frame.DrawnAll();
    s.backend->Present(s.frame);
  }
  platform::headless::Install();
}
BENCHMARK_CAPTURE(Present, sdl_window_in_place, 1024, 768, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Present, sdl_full_screen_scaled, 800, 600, 16)->Unit(benchmark::kMicrosecond);

void PresentHeadless(benchmark::State& state) {
  platform::headless::Install();
  platform::Graphics(1024, 768, 0, 60, 0);
  platform::PlatformState& s = platform::State();
  for (auto _ : state) s.backend->Present(s.frame);
}
BENCHMARK(PresentHeadless)->Unit(benchmark::kMicrosecond);

void FullScreenScaler(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  platform::FrameBuffer frame;
  frame.Resize(1024, 768);
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 1024; ++x) frame.Row(y)[x] = 0xff000000u | static_cast<std::uint32_t>(x * 977 + y * 131);
  std::vector<std::uint32_t> screen(static_cast<std::size_t>(w) * h);
  platform::FrameScaler scaler;
  for (auto _ : state) {
    scaler.Scale(frame, screen.data(), w, h, w);
    benchmark::DoNotOptimize(screen.data());
  }
}
BENCHMARK(FullScreenScaler)->Args({1280, 1024})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

}  // namespace
