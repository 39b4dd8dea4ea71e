// The unturned word-by-word search and the general per-pixel search for a
// pixel solid in two pictures. Both look only inside the intersection of the
// pictures' screen boxes and return as soon as they find one.
#include "platform/collide_scan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/collide_mask.h"
#include "platform/whole_pixels.h"

namespace platform {
namespace {

using Pixel = std::int64_t;

// Screen coordinates far beyond any picture are clamped before they become
// integers, so absurd scales or handles cannot overflow.
constexpr double kFarAway = 1e15;
Pixel Floor(double v) { return FloorWithin(v, -kFarAway, kFarAway); }
Pixel Ceil(double v) { return CeilWithin(v, -kFarAway, kFarAway); }

// Inclusive ranges of pixel columns and rows.
struct PixelBox {
  Pixel x0, y0, x1, y1;
  bool Empty() const { return x0 > x1 || y0 > y1; }
  PixelBox Intersect(const PixelBox& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
};

// Where a pixel's centre lands in a picture: a texel, or a step outside.
struct Landing {
  int x, y;
  friend bool operator==(const Landing&, const Landing&) = default;
};

// A texel coordinate, floored, as -1 below 0 and `size` at or above it.
int Clamp(double t, double size) {
  if (!(t >= 0)) return -1;
  if (t >= size) return static_cast<int>(size);
  return static_cast<int>(t);  // non-negative: truncation is floor
}

// One picture's placement under a turn, read backwards from screen to texels.
class Mapping {
 public:
  Mapping(const Placed& placed, const TurnAndScale& linear)
      : x_(placed.x),
        y_(placed.y),
        handle_x_(placed.image.handle_x),
        handle_y_(placed.image.handle_y),
        width_(placed.image.width),
        height_(placed.image.height),
        turn_(linear.turn),
        scale_x_(linear.scale_x),
        scale_y_(linear.scale_y) {}

  // The pixels whose centres may lie on the picture, one pixel to spare on
  // every side against rounding; SolidAt decides exactly.
  PixelBox Box() const {
    double min_x = HUGE_VAL, min_y = HUGE_VAL, max_x = -HUGE_VAL, max_y = -HUGE_VAL;
    for (const double u : {0.0, width_}) {
      for (const double v : {0.0, height_}) {
        const double du = (u - handle_x_) * scale_x_, dv = (v - handle_y_) * scale_y_;
        const double sx = x_ + turn_.cos * du - turn_.sin * dv;
        const double sy = y_ + turn_.sin * du + turn_.cos * dv;
        min_x = std::min(min_x, sx);
        max_x = std::max(max_x, sx);
        min_y = std::min(min_y, sy);
        max_y = std::max(max_y, sy);
      }
    }
    return {Ceil(min_x - 0.5) - 1, Ceil(min_y - 0.5) - 1, Floor(max_x - 0.5) + 1, Floor(max_y - 0.5) + 1};
  }

  // Narrows [first, last] to the pixels of row py whose centres may lie on
  // the picture (again one pixel to spare).
  void NarrowRow(Pixel py, Pixel& first, Pixel& last) const {
    const double dy = static_cast<double>(py) + 0.5 - y_;
    // Along the row, texel x and y are affine in u = px + 0.5 - x.
    Narrow(turn_.cos / scale_x_, handle_x_ + turn_.sin * dy / scale_x_, width_, first, last);
    Narrow(-turn_.sin / scale_y_, handle_y_ + turn_.cos * dy / scale_y_, height_, first, last);
  }

  // The texel the centre of pixel (px, py) lands on, each coordinate clamped
  // to one step outside the picture (-1 or the size). Each coordinate is
  // monotone along a row and along a column of pixels: every floating-point
  // step of the mapping is.
  Landing LandAt(Pixel px, Pixel py) const {
    const double dx = static_cast<double>(px) + 0.5 - x_, dy = static_cast<double>(py) + 0.5 - y_;
    const double tx = handle_x_ + (turn_.cos * dx + turn_.sin * dy) / scale_x_;
    const double ty = handle_y_ + (turn_.cos * dy - turn_.sin * dx) / scale_y_;
    return {Clamp(tx, width_), Clamp(ty, height_)};
  }

  bool SolidAt(const SolidMask& mask, const Landing& at) const {
    return at.x >= 0 && at.x < width_ && at.y >= 0 && at.y < height_ && mask.Solid(at.x, at.y);
  }

 private:
  // Keeps the pixels where 0 <= offset + slope * u <= limit.
  void Narrow(double slope, double offset, double limit, Pixel& first, Pixel& last) const {
    if (slope == 0) {
      constexpr double kSlack = 1e-6;
      if (offset < -kSlack || offset > limit + kSlack) last = first - 1;
      return;
    }
    double u0 = -offset / slope, u1 = (limit - offset) / slope;
    if (u0 > u1) std::swap(u0, u1);
    first = std::max(first, Ceil(u0 - 0.5 + x_) - 1);
    last = std::min(last, Floor(u1 - 0.5 + x_) + 1);
  }

  double x_, y_, handle_x_, handle_y_, width_, height_;
  Turn turn_;
  double scale_x_, scale_y_;
};

// How many steps from `from` (at most to `last`) land where `from` does,
// given that `same(at)` holds for a prefix of the steps and then never again
// (landings are monotone). Doubling, then halving: about the logarithm of
// the run's length in tests, so a search costs about the texels it
// crosses rather than the pixels.
template <class Same>
Pixel RunLength(Pixel from, Pixel last, Same same) {
  Pixel run = 1;  // [from, from + run) known to land alike
  while (run <= last - from && same(from + std::min(2 * run, last - from + 1) - 1)) {
    run = std::min(2 * run, last - from + 1);
  }
  for (Pixel step = run / 2; step > 0; step /= 2) {
    if (run + step <= last - from + 1 && same(from + run + step - 1)) run += step;
  }
  return run;
}

// The screen pixel that shows texel 0 of an unturned picture: pixel px shows
// texel floor(px + 0.5 - x + handle), which is px - x + floor(handle + 0.5)
// for integer px and x.
Pixel UnturnedOrigin(int position, float handle) { return position - Floor(static_cast<double>(handle) + 0.5); }

}  // namespace

bool SolidOverlapUnturned(const Placed& a, const Placed& b) {
  const Pixel ax = UnturnedOrigin(a.x, a.image.handle_x), ay = UnturnedOrigin(a.y, a.image.handle_y);
  const Pixel bx = UnturnedOrigin(b.x, b.image.handle_x), by = UnturnedOrigin(b.y, b.image.handle_y);
  const Pixel x0 = std::max(ax, bx), x1 = std::min(ax + a.image.width, bx + b.image.width);  // x1, y1 exclusive
  const Pixel y0 = std::max(ay, by), y1 = std::min(ay + a.image.height, by + b.image.height);
  if (x0 >= x1 || y0 >= y1) return false;

  // x1 is the right edge of one of the two pictures, and that picture's bits
  // past its edge read as clear: the last word of a row needs no trimming.
  const SolidMask mask_a(a.image), mask_b(b.image);
  for (Pixel y = y0; y < y1; ++y) {
    const auto row_a = static_cast<int>(y - ay), row_b = static_cast<int>(y - by);
    for (Pixel x = x0; x < x1; x += 64) {
      const std::uint64_t bits_a = mask_a.Bits64(static_cast<int>(x - ax), row_a);
      if ((bits_a & mask_b.Bits64(static_cast<int>(x - bx), row_b)) != 0) return true;
    }
  }
  return false;
}

bool SolidOverlapMapped(const Placed& a, const Placed& b, const TurnAndScale& linear) {
  const Mapping map_a(a, linear), map_b(b, linear);
  const PixelBox box = map_a.Box().Intersect(map_b.Box());
  if (box.Empty()) return false;

  const SolidMask mask_a(a.image), mask_b(b.image);
  // Runs of pixels on one texel are worth looking for once a texel is two
  // pixels or more; below that, pixel by pixel is cheaper.
  const bool runs = std::min(std::abs(linear.scale_x), std::abs(linear.scale_y)) >= 2;
  // Under a quarter turn or none, every row of a run of rows that lands on
  // the same texel rows (or columns) of both pictures gives the same answer.
  const bool rows_repeat = runs && (linear.turn.sin == 0 || linear.turn.cos == 0);
  auto row_key = [&](Pixel py) {
    const Landing la = map_a.LandAt(box.x0, py), lb = map_b.LandAt(box.x0, py);
    return linear.turn.sin == 0 ? Landing{la.y, lb.y} : Landing{la.x, lb.x};
  };
  for (Pixel py = box.y0; py <= box.y1;) {
    Pixel first = box.x0, last = box.x1;
    map_a.NarrowRow(py, first, last);
    map_b.NarrowRow(py, first, last);
    for (Pixel px = first; px <= last;) {
      const Landing la = map_a.LandAt(px, py);
      const bool solid_a = map_a.SolidAt(mask_a, la);
      if (!runs) {
        if (solid_a && map_b.SolidAt(mask_b, map_b.LandAt(px, py))) return true;
        ++px;
        continue;
      }
      const Landing lb = map_b.LandAt(px, py);
      if (solid_a && map_b.SolidAt(mask_b, lb)) return true;
      px += RunLength(px, last, [&](Pixel x) { return map_a.LandAt(x, py) == la && map_b.LandAt(x, py) == lb; });
    }
    if (!rows_repeat) {
      ++py;
      continue;
    }
    const Landing key = row_key(py);
    py += RunLength(py, box.y1, [&](Pixel y) { return row_key(y) == key; });
  }
  return false;
}

}  // namespace platform
