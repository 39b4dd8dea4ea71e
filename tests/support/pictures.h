// Pixel checks that leave evidence: on a mismatch the actual frame, and the
// expected one beside it, are saved as PNGs under the build's test-output
// folder for a person to compare.
#pragma once

#include <cstdint>
#include <string>

#include "platform/frame_buffer.h"

namespace testing_support {

// Saves `frame` as test-output/<name>.png and returns the path; a frame that
// cannot be saved is reported on stderr.
std::string SaveForInspection(const platform::FrameBuffer& frame, const std::string& name);

// Saves the frame a check saw as test-output/<name>.png and the frame it
// expected beside it as <name>.expected.png; returns a line naming both.
std::string SaveComparison(const platform::FrameBuffer& actual, const platform::FrameBuffer& expected,
                           const std::string& name);

// Channels of a packed pixel, for readable assertions.
struct Rgb {
  int r, g, b;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};
Rgb RgbOf(std::uint32_t pixel);
std::string ToString(const Rgb& rgb);
inline void PrintTo(const Rgb& rgb, std::ostream* os) { *os << ToString(rgb); }

// Whether each channel differs by at most `tolerance`.
bool Near(const Rgb& a, const Rgb& b, int tolerance);

// How many pixels of the rectangle [x0, x1) x [y0, y1) are within
// `tolerance` of a colour.
int CountNear(const platform::FrameBuffer& frame, int x0, int y0, int x1, int y1, Rgb colour, int tolerance);

}  // namespace testing_support
