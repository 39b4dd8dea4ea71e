// The narrow interface between the platform and what shows its frames: open
// the display, pump events, present a frame, read the clock, wait, end.
// Two implementations: the SDL window and the headless one for tests.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/frame_buffer.h"
#include "platform/input.h"

namespace platform {

class Backend {
 public:
  virtual ~Backend() = default;
  // Opens the display for frames of width x height and makes `frame` that
  // size, black: pixels of its own, or memory the backend shows it from
  // (see FrameBuffer::Borrow).
  virtual void Open(FrameBuffer& frame, int width, int height, bool fullscreen) = 0;
  virtual void Close() = 0;
  // Shows the frame. A backend may lend the frame the memory it shows, so
  // that the next frames are drawn in place (see FrameBuffer::Borrow).
  virtual void Present(FrameBuffer& frame) = 0;
  virtual void PumpEvents(Input& input) = 0;  // deliver pending events
  // Lets the display have its say while the program's own loop spins on the
  // clock: a window the screen lost shows its last frame again. Delivers no
  // input.
  virtual void Tend() {}
  virtual std::int64_t Millis() = 0;                // a monotonic millisecond clock: pacing and waits
  virtual void WaitUntil(std::int64_t millis) = 0;  // return once Millis() >= millis
  // What MilliSecs adds to Millis(), modulo 2^32.
  virtual std::uint32_t MilliSecsOffset() { return 0; }
  // Return once an event is pending or Millis() >= millis, whichever is first.
  virtual void WaitForEvents(std::int64_t millis) = 0;
  virtual void HideCursor() = 0;
  [[noreturn]] virtual void Exit(int status) = 0;
};

// Supplied by whichever backend library the program links.
std::unique_ptr<Backend> MakeDefaultBackend();

}  // namespace platform
