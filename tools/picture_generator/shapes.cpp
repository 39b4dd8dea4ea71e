// Field painting and geometry helpers.
#include "tools/picture_generator/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace picture_generator {

namespace {

// Clamps to 0..1, then rounds 255 times it to the nearest byte: 0.5 gives 127.5, which lround
// takes to 128.
std::uint8_t ToByte(double unit) { return static_cast<std::uint8_t>(std::lround(255.0 * Clamp01(unit))); }

}  // namespace

Canvas Paint(int width, int height, const ColourField& colour, const AlphaField& alpha, int samples) {
  Canvas canvas(width, height);
  const double cx = width / 2.0;
  const double cy = height / 2.0;
  const double step = 1.0 / samples;
  for (int j = 0; j < height; ++j) {
    for (int i = 0; i < width; ++i) {
      double sum = 0;
      for (int sj = 0; sj < samples; ++sj) {
        for (int si = 0; si < samples; ++si) {
          // Sample points sit at the centres of a samples x samples grid inside the texel: with
          // samples 2, the offsets are 0.25 and 0.75, less the picture centre.
          sum += alpha(i + (si + 0.5) * step - cx, j + (sj + 0.5) * step - cy);
        }
      }
      canvas.Set(i, j, colour(i + 0.5 - cx, j + 0.5 - cy), ToByte(sum / (samples * samples)));
    }
  }
  return canvas;
}

Canvas Paint(int width, int height, Rgb colour, const AlphaField& alpha, int samples) {
  return Paint(
      width, height, [colour](double, double) { return colour; }, alpha, samples);
}

double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

double Lerp(double a, double b, double t) { return a + (b - a) * t; }

double SmoothStep(double edge0, double edge1, double v) {
  // With edges 0 and 2 and v 1, t is 0.5 and the result is 0.5.
  const double t = Clamp01((v - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

double Radius(double x, double y) { return std::sqrt(x * x + y * y); }

bool InsideConvex(const std::vector<Point>& corners, double x, double y) {
  bool any_positive = false;
  bool any_negative = false;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Point a = corners[i];
    const Point b = corners[(i + 1) % corners.size()];
    // The sign shows which side of edge a-b the point lies on. Zero, on the edge's line, sets
    // neither flag, and an empty list returns true.
    const double cross = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
    any_positive = any_positive || cross > 0;
    any_negative = any_negative || cross < 0;
  }
  return !(any_positive && any_negative);
}

double DistanceToSegment(Point a, Point b, double x, double y) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  // t is the projection onto the line, clamped to the segment: with a (0,0), b (2,0) and point
  // (3,1), t is 1 and the distance is 1.
  const double t = Clamp01(((x - a.x) * dx + (y - a.y) * dy) / (dx * dx + dy * dy));
  return Radius(x - (a.x + t * dx), y - (a.y + t * dy));
}

double AngleToNearestSpoke(double x, double y, int count, double first_angle) {
  const double spacing = 2 * std::numbers::pi / count;
  // fmod keeps the sign of its first argument, so a negative remainder is moved up by one spacing;
  // min then measures to the nearer of the two neighbouring spokes.
  double a = std::fmod(std::atan2(y, x) - first_angle, spacing);
  if (a < 0) a += spacing;
  return std::min(a, spacing - a);
}

}  // namespace picture_generator
