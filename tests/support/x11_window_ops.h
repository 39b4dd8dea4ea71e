// What other clients do to a program's window on a desktop, which no
// command-line tool here does quickly or exactly enough: a window that covers
// part of it for a while (as one dragged over it and away), and a resize
// away and back applied by the server between two of the program's frames.
#pragma once

#include <chrono>
#include <string>

namespace testing_support {

struct ScreenArea {
  int x = 0, y = 0, width = 0, height = 0;  // on the screen
};

// Shows an override-redirect window (no window manager places or frames it)
// of a flat colour over `area` for `how_long`, then takes it away. False when
// the display cannot be opened.
bool CoverFor(const std::string& display, const ScreenArea& area, std::chrono::milliseconds how_long);

// Resizes `window` to away_width x away_height and back to width x height in
// one batch of requests. False when the display cannot be opened.
bool ResizeAwayAndBack(const std::string& display, unsigned long window, int away_width, int away_height, int width,
                       int height);

}  // namespace testing_support
