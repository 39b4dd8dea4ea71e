// RasterLine: a one-pixel line between two screen points. The point (x, y)
// lies in pixel (floor x, floor y); the line steps one pixel at a time along
// its major axis from the start pixel to the end pixel, the other coordinate
// taken (floored) from the exact line at the same fraction of the way. Only
// the steps on the frame are visited, however long the line.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/raster.h"
#include "platform/raster_blend.h"
#include "platform/whole_pixels.h"

namespace platform {
namespace {

using raster::BlendKind;

// Farther than this from the frame, coordinates lose whole pixels in double
// precision: such lines are not drawn.
constexpr double kFarthest = 4.0e15;

struct Axis {
  double exact1, exact2;  // the end points' coordinates
  std::int64_t pixel1, pixel2;
  int limit;  // frame size along this axis
};

template <BlendKind kKind>
void Plot(FrameBuffer& frame, const Axis& major, const Axis& minor, bool x_major, bool last_pixel,
          const raster::Ink ink) {
  const std::int64_t n = major.pixel2 >= major.pixel1 ? major.pixel2 - major.pixel1 : major.pixel1 - major.pixel2;
  const std::int64_t direction = major.pixel2 >= major.pixel1 ? 1 : -1;
  // Steps k in [0, steps) whose major pixel pixel1 + direction * k is on the frame.
  const std::int64_t steps = last_pixel ? n + 1 : n;
  std::int64_t k_begin, k_end;
  if (direction > 0) {
    k_begin = -major.pixel1;
    k_end = major.limit - major.pixel1;
  } else {
    k_begin = major.pixel1 - (major.limit - 1);
    k_end = major.pixel1 + 1;
  }
  k_begin = std::max<std::int64_t>(k_begin, 0);
  k_end = std::min(k_end, steps);
  // The minor pixel of step k is floor(exact1 + d * (k / n)). The estimate
  // exact1 + k * (d / n) needs no division and is within far less than
  // `margin` of it: where its floor cannot differ, it is taken as it is.
  const double d = minor.exact2 - minor.exact1;
  const double step = d / static_cast<double>(n > 0 ? n : 1);
  const double margin = 1e-9 + 1e-12 * (std::abs(minor.exact1) + std::abs(d));
  for (std::int64_t k = k_begin; k < k_end; ++k) {
    std::int64_t m;
    if (k == 0) {
      m = minor.pixel1;
    } else if (k == n) {
      m = minor.pixel2;
    } else {
      const double estimate = minor.exact1 + static_cast<double>(k) * step;
      m = FloorWithin(estimate, -2 * kFarthest, 2 * kFarthest);
      const double above = estimate - static_cast<double>(m);
      if (above < margin || above > 1 - margin) {
        const double t = static_cast<double>(k) / static_cast<double>(n);
        m = FloorWithin(minor.exact1 + d * t, -2 * kFarthest, 2 * kFarthest);
      }
    }
    if (m < 0 || m >= minor.limit) continue;
    const std::int64_t p = major.pixel1 + direction * k;
    const int px = static_cast<int>(x_major ? p : m), py = static_cast<int>(x_major ? m : p);
    raster::BlendOne<kKind>(frame.Row(py)[px], raster::Solid(), ink);
  }
}

}  // namespace

void RasterLine(FrameBuffer& frame, float x1, float y1, float x2, float y2, bool last_pixel, const DrawState& state) {
  for (float v : {x1, y1, x2, y2})
    if (!(std::abs(v) < kFarthest)) return;  // also NaN and infinities
  const raster::Ink ink = raster::Ink::From(state);
  if (ink.invisible) return;
  const auto axis = [](float a, float b, int limit) {
    const double ea = a, eb = b;
    return Axis{ea, eb, static_cast<std::int64_t>(std::floor(ea)), static_cast<std::int64_t>(std::floor(eb)), limit};
  };
  const Axis x = axis(x1, x2, frame.width), y = axis(y1, y2, frame.height);
  // Every plotted pixel lies between the ends' pixels, give or take one.
  const auto within = [](std::int64_t p, int limit) {
    return static_cast<int>(std::clamp<std::int64_t>(p, -2, limit + 2));
  };
  frame.Drawn(within(std::min(x.pixel1, x.pixel2) - 1, x.limit), within(std::min(y.pixel1, y.pixel2) - 1, y.limit),
              within(std::max(x.pixel1, x.pixel2) + 2, x.limit), within(std::max(y.pixel1, y.pixel2) + 2, y.limit));
  const bool x_major = std::abs(x.pixel2 - x.pixel1) >= std::abs(y.pixel2 - y.pixel1);
  const Axis& major = x_major ? x : y;
  const Axis& minor = x_major ? y : x;
  switch (ink.kind) {
    case BlendKind::kMask:
      return Plot<BlendKind::kMask>(frame, major, minor, x_major, last_pixel, ink);
    case BlendKind::kAlpha:
      return Plot<BlendKind::kAlpha>(frame, major, minor, x_major, last_pixel, ink);
    case BlendKind::kAdditive:
      return Plot<BlendKind::kAdditive>(frame, major, minor, x_major, last_pixel, ink);
  }
}

}  // namespace platform
