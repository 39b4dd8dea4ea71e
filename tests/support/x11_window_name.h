// Reads back the title a window gave itself, as a window manager shows it.
#pragma once

#include <optional>
#include <string>

namespace testing_support {

// The window's _NET_WM_NAME, or its WM_NAME when it has none; nullopt when
// the display cannot be opened or the window has no name at all.
std::optional<std::string> WindowName(const std::string& display, unsigned long window);

}  // namespace testing_support
