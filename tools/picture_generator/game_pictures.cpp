// The game's eight built-in pictures. All but the glow are white texels whose
// alpha alone draws the shape, so the drawing colour tints them; the glow's
// rows cycle through six greys under a radial alpha.
#include <cmath>
#include <numbers>

#include "tools/picture_generator/catalogue.h"
#include "tools/picture_generator/shapes.h"

namespace picture_generator {

namespace {

constexpr int kEdgeSamples = 8;  // per side of a texel, for smooth edges

// Ball: a disc whose alpha rises from 90 at the centre to 230 at its rim,
// then a clear gap, then a thin nearly opaque circle at the picture's edge.
double BallAlpha(double x, double y) {
  const double r = Radius(x, y);
  if (r < 13.0) return Lerp(90, 230, Clamp01(r / 12.5)) / 255;
  if (r >= 14.0 && r < 15.0) return 240.0 / 255;
  return 0.0;
}

// Player: a disc that is opaque at its rim and fades to nearly clear at its
// centre, inside a thin circle of radius 20 (two pixels wide, so that its
// texels reach the circle's full alpha).
double PlayerAlpha(double x, double y) {
  const double r = Radius(x, y);
  if (r < 16.0) return Lerp(11, 255, (r / 16) * (r / 16)) / 255;
  if (r >= 19.0 && r < 21.0) return 170.0 / 255;
  return 0.0;
}

// Enemy: sixteen spikes, each tapering from its base on a circle around the
// open centre to a point near the picture's edge.
double EnemyAlpha(double x, double y) {
  constexpr double kBase = 7.0;
  constexpr double kTip = 26.0;
  constexpr double kBaseHalfWidth = 1.6;
  const double r = Radius(x, y);
  if (r < kBase || r > kTip) return 0.0;
  const double half_width = kBaseHalfWidth * (kTip - r) / (kTip - kBase);
  const double off_axis = r * std::sin(AngleToNearestSpoke(x, y, 16, -std::numbers::pi / 2));
  return off_axis <= half_width ? 1.0 : 0.0;
}

// Burst shard: one narrow sliver from the top edge down to just above the
// centre, so a particle's rotation shows as the way the shard points.
double ShardAlpha(double x, double y) {
  return InsideConvex({{-2.5, -25.0}, {2.5, -25.0}, {0.0, -3.0}}, x, y) ? 1.0 : 0.0;
}

// Ball burst particle: a small faint disc, clear at its centre and rising to
// alpha 126 at its rim.
double SparkleAlpha(double x, double y) {
  const double r = Radius(x, y);
  return r < 7.5 ? 126.0 / 255 * Clamp01(r / 6.5) : 0.0;
}

// Warning halo: a soft ring, alpha 250 at radius 25, clear inside radius 12.5.
double HaloAlpha(double x, double y) {
  const double r = Radius(x, y);
  return r < 25.5 ? 250.0 / 255 * SmoothStep(12.5, 24.5, r) : 0.0;
}

// Warning marker: a diamond whose corners touch the middle of each edge,
// with a soft round hole in its middle.
double MarkerAlpha(double x, double y) {
  if (std::abs(x) + std::abs(y) > 40.0) return 0.0;
  return SmoothStep(9.0, 17.0, Radius(x, y));
}

// Glow: a Gaussian falloff from 253 at the centre to 9 at the middle of each
// edge (and so to 0 in the corners), over rows that cycle black, black,
// grey 102, white, white, grey 153 from the top.
double GlowAlpha(double x, double y) {
  constexpr double kCentre = 253;
  constexpr double kEdgeMiddle = 9;
  static const double spread = 384.0 * 384.0 / std::log(kCentre / kEdgeMiddle);
  return kCentre / 255 * std::exp(-(x * x + y * y) / spread);
}

Canvas Glow() {
  Canvas glow = Paint(768, 768, kWhite, GlowAlpha, 1);
  constexpr std::uint8_t kRowGreys[6] = {0, 0, 102, 255, 255, 153};
  for (int y = 0; y < glow.height; ++y) {
    const std::uint8_t grey = kRowGreys[y % 6];
    for (int x = 0; x < glow.width; ++x) {
      std::uint8_t* t = glow.Texel(x, y);
      t[0] = t[1] = t[2] = grey;
    }
  }
  return glow;
}

// A white picture of the given size drawn from an alpha field.
std::function<Canvas()> White(int width, int height, AlphaField alpha) {
  return [=] { return Paint(width, height, kWhite, alpha, kEdgeSamples); };
}

}  // namespace

std::vector<PictureEntry> GamePictures() {
  return {
      {"game/extra.png", 3732, White(30, 30, BallAlpha)},    {"game/spieler.png", 4187, White(42, 42, PlayerAlpha)},
      {"game/gegner.png", 5435, White(54, 54, EnemyAlpha)},  {"game/boom.png", 3056, White(50, 50, ShardAlpha)},
      {"game/boom2.png", 3047, White(15, 15, SparkleAlpha)}, {"game/warning.png", 4218, White(54, 54, HaloAlpha)},
      {"game/pfeil.png", 5448, White(80, 80, MarkerAlpha)},  {"game/schein.png", 70238, Glow},
  };
}

}  // namespace picture_generator
