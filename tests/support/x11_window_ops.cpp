/*
 * Performs actions on another client's behalf. Each one opens its own display connection through
 * Connection, which closes it on every return path, and waits with XSync until the server has
 * handled its requests. CoverFor keeps that connection open while it sleeps, so the cover stays on
 * screen for the whole wait and is removed only afterwards.
 */
#include "tests/support/x11_window_ops.h"

#include <X11/Xlib.h>

#include <thread>

namespace testing_support {
namespace {

// A connection closed when it goes out of scope.
class Connection {
 public:
  explicit Connection(const std::string& display) : display_(XOpenDisplay(display.c_str())) {}
  ~Connection() {
    if (display_) XCloseDisplay(display_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  Display* get() const { return display_; }

 private:
  // Null when the display could not be opened; every caller checks get() before using it.
  Display* display_;
};

}  // namespace

bool CoverFor(const std::string& display, const ScreenArea& area, std::chrono::milliseconds how_long) {
  const Connection connection(display);
  Display* d = connection.get();
  if (!d) return false;
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  attributes.background_pixel = 0xff00ffu;  // magenta, in none of the programs' pictures at this size
  // Override-redirect bypasses any window manager, so the window lands exactly on area's
  // rectangle.
  const Window cover = XCreateWindow(d, DefaultRootWindow(d), area.x, area.y, static_cast<unsigned>(area.width),
                                     static_cast<unsigned>(area.height), 0, CopyFromParent, InputOutput, CopyFromParent,
                                     CWOverrideRedirect | CWBackPixel, &attributes);
  XMapRaised(d, cover);
  // Syncing before the sleep makes the cover visible for how_long, not for how_long plus the delay
  // of a flush.
  XSync(d, False);
  std::this_thread::sleep_for(how_long);
  XDestroyWindow(d, cover);
  XSync(d, False);
  return true;
}

bool ResizeAwayAndBack(const std::string& display, unsigned long window, int away_width, int away_height, int width,
                       int height) {
  const Connection connection(display);
  Display* d = connection.get();
  if (!d) return false;
  XResizeWindow(d, window, static_cast<unsigned>(away_width), static_cast<unsigned>(away_height));
  // Both resizes are queued and then flushed by one XSync, so the server handles them back to
  // back.
  XResizeWindow(d, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
  XSync(d, False);
  return true;
}

}  // namespace testing_support
