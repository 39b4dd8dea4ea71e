// A clockwise turn on the y-down screen, as its cosine and sine. Whole
// quarter turns are exact, so a picture turned by a multiple of 90 degrees
// keeps its texels on the pixel grid (in drawing and in collision alike).
#pragma once

#include <cmath>
#include <numbers>

namespace platform {

struct Turn {
  double cos = 1;
  double sin = 0;
};

inline Turn TurnOf(double degrees) {
  double r = std::fmod(degrees, 360.0);
  if (r < 0) r += 360.0;  // may round up to 360
  if (r == 0 || r == 360) return {1, 0};
  if (r == 90) return {0, 1};
  if (r == 180) return {-1, 0};
  if (r == 270) return {0, -1};
  const double radians = r * (std::numbers::pi / 180.0);
  return {std::cos(radians), std::sin(radians)};
}

}  // namespace platform
