// The display: opening it, presenting frames at a steady 60 Hz, clearing, the end.
#include <cstdint>
#include <cstdlib>

#include "platform/platform.h"
#include "platform/platform_state.h"
#include "platform/raster.h"

namespace platform {
void Graphics(int width, int height, int depth, int /*hz*/, int /*flags*/) {
  PlatformState& s = State();
  s.draw = DrawState{};
  s.cls_colour = PackArgb(255, 0, 0, 0);
  s.paced = false;
  s.paced_frames = 0;
  s.backend->Open(s.frame, width, height, depth != 0);
  s.display_open = true;
}

void Flip(int /*sync*/) {
  PlatformState& s = State();
  // Present on a 60 Hz grid counted in whole frames from an anchor: frames
  // 16 or 17 ms apart, exactly 1000 ms per 60. A late frame is shown at once
  // and becomes the new anchor, so nothing is made up for.
  const std::int64_t now = s.backend->Millis();
  std::int64_t at = s.pace_anchor + (s.paced_frames * 1000 + 59) / 60;
  if (!s.paced || now > at) {
    s.paced = true;
    s.pace_anchor = at = now;
    s.paced_frames = 0;
  }
  s.backend->WaitUntil(at);
  s.backend->Present(s.frame);
  ++s.paced_frames;
  s.backend->PumpEvents(s.input);
}

void Cls() {
  PlatformState& s = State();
  LogDrawCall(DrawCall::Kind::Cls, "", 0, 0);
  if (s.draw_pixels) RasterClear(s.frame, s.cls_colour);
}

void SetClsColor(int r, int g, int b) {
  State().cls_colour = PackArgb(255, static_cast<unsigned>(ClampChannel(r)), static_cast<unsigned>(ClampChannel(g)),
                                static_cast<unsigned>(ClampChannel(b)));
}

void HideMouse() { State().backend->HideCursor(); }

void End() {
  PlatformState& s = State();
  if (s.display_open) s.backend->Close();
  s.display_open = false;
  s.backend->Exit(0);
  std::abort();  // Exit does not return
}

// The low 32 bits of the backend's clock and its offset: wraps, never
// overflows. A program reads it in its own waiting loops, so the display is
// tended here too.
int MilliSecs() {
  Backend& backend = *State().backend;
  backend.Tend();
  return static_cast<int>(static_cast<std::uint32_t>(backend.Millis()) + backend.MilliSecsOffset());
}

}  // namespace platform
