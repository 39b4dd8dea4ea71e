// The inverse map of a placed picture and the pixel runs it covers.
#include "raster_placement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::raster {
namespace {

// Cosine and sine of a clockwise turn; multiples of 90 degrees are exact, so
// an unturned picture maps texels without rounding.
void Turn(double degrees, double& c, double& s) {
  double r = std::fmod(degrees, 360.0);
  if (r < 0) r += 360.0;
  if (r == 0 || r == 360) {
    c = 1, s = 0;
  } else if (r == 90) {
    c = 0, s = 1;
  } else if (r == 180) {
    c = -1, s = 0;
  } else if (r == 270) {
    c = 0, s = -1;
  } else {
    const double radians = r * (std::numbers::pi / 180.0);
    c = std::cos(radians);
    s = std::sin(radians);
  }
}

// A pixel coordinate from a double that may be huge, infinite or NaN, kept
// a few pixels beyond [0, limit] (enough for Refine to correct).
int ToPixel(double value, int limit) {
  if (!(value >= -4.0)) return -4;  // also NaN
  if (!(value <= limit + 4.0)) return limit + 4;
  return static_cast<int>(value);
}

// The integers px whose a + b * px lies in [lo, hi), roughly (to be refined).
PixelSpan Solve(double a, double b, double lo, double hi, int limit) {
  if (b > 0) return {ToPixel(std::ceil((lo - a) / b), limit), ToPixel(std::ceil((hi - a) / b), limit)};
  if (b < 0)
    return {ToPixel(std::floor((hi - a) / b) + 1, limit), ToPixel(std::floor((lo - a) / b) + 1, limit)};
  if (a >= lo && a < hi) return {-4, limit + 4};
  return {};
}

PixelSpan Intersect(PixelSpan a, PixelSpan b) { return {std::max(a.begin, b.begin), std::min(a.end, b.end)}; }

// The exact run of `covers` within [0, limit), given an estimate that is at
// most a pixel or two off at either end: the rounding of the estimate never
// decides which pixel is covered, `covers` does.
template <class Covers>
PixelSpan Refine(PixelSpan estimate, int limit, Covers covers) {
  constexpr int kSteps = 3;
  int b = std::clamp(estimate.begin, 0, limit);
  int e = std::clamp(estimate.end, 0, limit);
  if (b > e) e = b;
  for (int i = 0; i < kSteps && b > 0 && covers(b - 1); ++i) --b;
  for (int i = 0; i < kSteps && b < e && !covers(b); ++i) ++b;
  if (e < b) e = b;
  for (int i = 0; i < kSteps && e < limit && covers(e); ++i) ++e;
  for (int i = 0; i < kSteps && e > b && !covers(e - 1); ++i) --e;
  return {b, e};
}

}  // namespace

std::optional<Placement> Placement::Make(double x, double y, double handle_x, double handle_y, double scale_x,
                                         double scale_y, double degrees) {
  for (double v : {x, y, handle_x, handle_y, scale_x, scale_y, degrees})
    if (!std::isfinite(v)) return std::nullopt;
  if (scale_x == 0 || scale_y == 0) return std::nullopt;
  Placement p;
  p.x_ = x;
  p.y_ = y;
  p.hx_ = handle_x;
  p.hy_ = handle_y;
  p.sx_ = scale_x;
  p.sy_ = scale_y;
  p.inv_sx_ = 1.0 / scale_x;
  p.inv_sy_ = 1.0 / scale_y;
  if (!std::isfinite(p.inv_sx_) || !std::isfinite(p.inv_sy_)) return std::nullopt;
  Turn(degrees, p.cos_, p.sin_);
  return p;
}

PixelSpan Placement::Rows(const TexelRect& r, int height) const {
  double top = 0, bottom = 0;
  bool first = true;
  for (double u : {r.u0, r.u1}) {
    for (double v : {r.v0, r.v1}) {
      const double sy = y_ + sin_ * sx_ * (u - hx_) + cos_ * sy_ * (v - hy_);
      top = first ? sy : std::min(top, sy);
      bottom = first ? sy : std::max(bottom, sy);
      first = false;
    }
  }
  // Centres py + 0.5 in [top, bottom], one row of margin for rounding.
  const int begin = std::max(0, ToPixel(std::floor(top - 0.5), height) - 1);
  const int end = std::min(height, ToPixel(std::ceil(bottom - 0.5), height) + 2);
  return {begin, end};
}

PixelSpan Placement::Span(int py, const TexelRect& r, int width) const {
  const double dy = Dy(py);
  const double dx0 = 0.5 - x_;  // Dx(px) = px + dx0
  const double au = hx_ + (cos_ * dx0 + sin_ * dy) * inv_sx_;
  const double av = hy_ + (cos_ * dy - sin_ * dx0) * inv_sy_;
  const PixelSpan estimate =
      Intersect(Solve(au, UStep(), r.u0, r.u1, width), Solve(av, VStep(), r.v0, r.v1, width));
  return Refine(estimate, width, [&](int px) { return Covers(px, py, r); });
}

PixelSpan Placement::Columns(const TexelRect& r, int width) const {
  const double au = hx_ + cos_ * (0.5 - x_) * inv_sx_;
  return Refine(Solve(au, UStep(), r.u0, r.u1, width), width, [&](int px) {
    const double u = U(px, 0);
    return u >= r.u0 && u < r.u1;
  });
}

PixelSpan Placement::ExactRows(const TexelRect& r, int height) const {
  const double av = hy_ + cos_ * (0.5 - y_) * inv_sy_;
  return Refine(Solve(av, cos_ * inv_sy_, r.v0, r.v1, height), height, [&](int py) {
    const double v = V(0, py);
    return v >= r.v0 && v < r.v1;
  });
}

}  // namespace platform::raster
