// The X connection's fatal I/O error, the one file that sees Xlib. SDL
// loads the same libX11, so the handler set here is the one Xlib calls.
#include <X11/Xlib.h>

#include "display_loss.h"
#include "fatal_exit.h"

namespace platform {
namespace {

// Nothing may touch the display after this: no exit handlers, no destructors.
[[noreturn]] int DisplayLost(Display*) { AbandonWithLine("kelvarion: lost the display\n"); }

}  // namespace

void EndOnLostX11Display() { XSetIOErrorHandler(DisplayLost); }

}  // namespace platform
