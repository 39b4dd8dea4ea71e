// The display: opening it, presenting frames at a steady 60 Hz, clearing, the end.
#include <cmath>
#include <cstdlib>

#include "platform.h"
#include "raster.h"
#include "state.h"

namespace platform {
namespace {

constexpr double kFrameMillis = 1000.0 / 60.0;

}  // namespace

void Graphics(int width, int height, int depth, int /*hz*/, int /*flags*/) {
  PlatformState& s = State();
  s.frame.Resize(width, height);
  s.draw = DrawState{};
  s.cls_colour = PackArgb(255, 0, 0, 0);
  s.next_present = -1;
  s.backend->Open(width, height, depth != 0);
  s.display_open = true;
}

void Flip(int /*sync*/) {
  PlatformState& s = State();
  // Present on a 60 Hz grid: frames 16 or 17 ms apart. A late frame is shown
  // at once and the grid restarts from it, so nothing is made up for.
  const auto now = static_cast<double>(s.backend->Millis());
  if (s.next_present < 0 || now > s.next_present) s.next_present = now;
  const double at = std::floor(s.next_present);
  s.backend->WaitUntil(static_cast<std::int64_t>(at));
  s.backend->Present(s.frame);
  s.next_present += kFrameMillis;
  s.backend->PumpEvents(s.input);
}

void Cls() {
  PlatformState& s = State();
  if (s.log) s.log->push_back({DrawCall::Kind::Cls, {}, 0, 0, 0, 0, s.draw});
  RasterClear(s.frame, s.cls_colour);
}

void SetClsColor(int r, int g, int b) {
  auto channel = [](int v) { return static_cast<unsigned>(v < 0 ? 0 : v > 255 ? 255 : v); };
  State().cls_colour = PackArgb(255, channel(r), channel(g), channel(b));
}

void HideMouse() { State().backend->HideCursor(); }

void End() {
  PlatformState& s = State();
  if (s.display_open) s.backend->Close();
  s.display_open = false;
  s.backend->Exit(0);
  std::abort();  // Exit does not return
}

int MilliSecs() { return static_cast<int>(State().backend->Millis()); }

}  // namespace platform
