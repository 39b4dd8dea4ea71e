// Asks an X window to close the way a window manager's close button does
// (a WM_DELETE_WINDOW client message), which no command-line tool here sends.
// With x11_window_name and x11_window_ops, the only test code that talks to
// Xlib.
#pragma once

#include <string>

namespace testing_support {

// False when the display cannot be opened or the message not sent.
bool SendCloseRequest(const std::string& display, unsigned long window);

}  // namespace testing_support
