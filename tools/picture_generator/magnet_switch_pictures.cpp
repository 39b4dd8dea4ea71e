// The magnet switch's four built-in pictures: an orange ball, a white ring
// for the player, a room drawn in black lines for the background and a white
// disc for the enemy. Ring, disc and lines take their colour from the drawing
// colour; the ball keeps its own.
#include <algorithm>
#include <cmath>

#include "tools/picture_generator/catalogue.h"
#include "tools/picture_generator/shapes.h"

namespace picture_generator {

namespace {

constexpr int kEdgeSamples = 8;
constexpr Rgb kOrange{255, 150, 29};

// A disc of radius 20 filling a 40 by 40 picture, its edge softened over the
// outermost two pixels (alpha one half at radius 19.5).
double SoftDiscAlpha(double x, double y) { return SmoothStep(20.5, 18.5, Radius(x, y)); }

// Solid from radius 15 to 25, each edge softened over two pixels.
double RingAlpha(double x, double y) {
  const double r = Radius(x, y);
  return SmoothStep(14.0, 16.0, r) * SmoothStep(26.0, 24.0, r);
}

Canvas Ball() { return Paint(40, 40, kOrange, SoftDiscAlpha, kEdgeSamples); }
Canvas Player() { return Paint(50, 50, kWhite, RingAlpha, kEdgeSamples); }
Canvas Enemy() { return Paint(40, 40, kWhite, SoftDiscAlpha, kEdgeSamples); }

// A room seen from the front: the picture's border, an inner rectangle and
// the four diagonals between their corners. Straight lines are exactly two
// texels wide; the diagonals are two pixels wide with smoothed edges.
Canvas Room() {
  constexpr int kWidth = 1024;
  constexpr int kHeight = 768;
  constexpr int kLeft = 298, kRight = 724, kTop = 223, kBottom = 543;  // first texel of each 2-texel line
  auto on_line = [](int v, int first) { return v == first || v == first + 1; };

  Canvas room(kWidth, kHeight);
  // Diagonals run from the middle of each inner corner to the middle of the
  // matching border corner (texel coordinates, origin at the top left).
  const Point inner[4] = {{kLeft + 1.0, kTop + 1.0},
                          {kRight + 1.0, kTop + 1.0},
                          {kLeft + 1.0, kBottom + 1.0},
                          {kRight + 1.0, kBottom + 1.0}};
  const Point outer[4] = {{1.0, 1.0}, {kWidth - 1.0, 1.0}, {1.0, kHeight - 1.0}, {kWidth - 1.0, kHeight - 1.0}};
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const bool border = x < 2 || x >= kWidth - 2 || y < 2 || y >= kHeight - 2;
      const bool inner_side = (on_line(x, kLeft) || on_line(x, kRight)) && y >= kTop && y <= kBottom + 1;
      const bool inner_top_bottom = (on_line(y, kTop) || on_line(y, kBottom)) && x >= kLeft && x <= kRight + 1;
      double alpha = border || inner_side || inner_top_bottom ? 1.0 : 0.0;
      for (int k = 0; k < 4 && alpha < 1.0; ++k) {
        const double d = DistanceToSegment(inner[k], outer[k], x + 0.5, y + 0.5);
        alpha = std::max(alpha, Clamp01(1.5 - d));  // coverage of a 2-pixel-wide line
      }
      room.Set(x, y, kBlack, static_cast<std::uint8_t>(std::lround(255 * alpha)));
    }
  }
  return room;
}

}  // namespace

std::vector<PictureEntry> MagnetSwitchPictures() {
  return {
      {"magnet-switch/extra.png", 3274, Ball},
      {"magnet-switch/spieler.png", 3510, Player},
      {"magnet-switch/bg.png", 23716, Room},
      {"magnet-switch/gegner.png", 3196, Enemy},
  };
}

}  // namespace picture_generator
