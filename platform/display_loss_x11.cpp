// The X connection's failures, the one file that sees Xlib. SDL loads the
// same libX11, so the handlers set here are the ones Xlib calls. SDL sets
// handlers of its own only around requests it expects may fail, and puts
// ours back after them.
#include <X11/Xlib.h>

#include <array>

#include "platform/display_loss.h"
#include "platform/fatal_exit.h"

namespace platform {
namespace {

// Nothing may touch the display after this: no exit handlers, no destructors.
[[noreturn]] int DisplayLost(Display*) { AbandonWithLine("kelvarion: lost the display\n"); }

// Xlib allows no requests from here, and the exit handlers would make some.
[[noreturn]] int RequestRefused(Display* display, XErrorEvent* error) {
  std::array<char, 256> what{};
  XGetErrorText(display, error->error_code, what.data(), static_cast<int>(what.size()));
  FatalLine line;
  line << "kelvarion: the X server refused a request: " << what.data() << " (request " << unsigned{error->request_code}
       << ")";
  AbandonWithLine(line.Finished());
}

}  // namespace

void EndOnX11Failures() {
  XSetIOErrorHandler(DisplayLost);
  XSetErrorHandler(RequestRefused);
}

}  // namespace platform
