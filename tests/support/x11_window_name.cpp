/*
 * Opens a connection for each call and reads the window's title, preferring the UTF-8 _NET_WM_NAME
 * property and falling back to XFetchName's WM_NAME only when that property is missing or not
 * 8-bit UTF8_STRING data; the connection is closed before returning.
 */
#include "tests/support/x11_window_name.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace testing_support {

std::optional<std::string> WindowName(const std::string& display, unsigned long window) {
  Display* connection = XOpenDisplay(display.c_str());
  if (!connection) return std::nullopt;
  std::optional<std::string> name;
  Atom type = None;
  int format = 0;
  unsigned long items = 0, left = 0;
  unsigned char* data = nullptr;
  const Atom net_wm_name = XInternAtom(connection, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(connection, "UTF8_STRING", False);
  // The length is in 32-bit units, so up to 4096 bytes are read; for 8-bit data, items is the byte
  // count, so the string is not cut at an embedded NUL.
  if (XGetWindowProperty(connection, window, net_wm_name, 0, 1024, False, utf8, &type, &format, &items, &left, &data) ==
          Success &&
      data && type == utf8 && format == 8)
    name = std::string(reinterpret_cast<const char*>(data), items);
  // Freed whether or not the property was accepted.
  if (data) XFree(data);
  if (!name) {
    char* wm_name = nullptr;
    if (XFetchName(connection, window, &wm_name) && wm_name) name = wm_name;
    if (wm_name) XFree(wm_name);
  }
  XCloseDisplay(connection);
  return name;
}

}  // namespace testing_support
