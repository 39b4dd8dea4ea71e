/*
 * Opens its own connection to the display, builds a WM_PROTOCOLS client message whose first data
 * word is the WM_DELETE_WINDOW atom, and sends it straight to the window with no event mask.
 */
#include "tests/support/x11_close.h"

#include <X11/Xlib.h>

namespace testing_support {

bool SendCloseRequest(const std::string& display, unsigned long window) {
  Display* connection = XOpenDisplay(display.c_str());
  if (!connection) return false;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(connection, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(connection, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  const Status sent = XSendEvent(connection, window, False, NoEventMask, &event);
  // XSync pushes the request to the server and waits, so the message is delivered before the
  // connection is closed.
  XSync(connection, False);
  XCloseDisplay(connection);
  return sent != 0;
}

}  // namespace testing_support
