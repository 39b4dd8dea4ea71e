// Where a picture or a block of text lands on the screen.
//
// A texel-space point t goes to screen = position + R * diag(scale) * (t - handle),
// R turning clockwise on the y-down screen. Drawing runs the other way: the
// centre of each pixel maps back to a texel-space point, and the pixel is
// covered when that point lies inside the rectangle being drawn. Along a row
// the point moves linearly, so the covered pixels of a row are found by
// solving for where it enters and leaves the rectangle; every draw path
// uses these same solutions, so they cover the same pixels (a centre exactly
// on the edge goes whichever way the rounding of that solution takes it).
// What is sampled there is not this file's concern.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/frame_buffer.h"
#include "platform/whole_pixels.h"

namespace platform::raster {

// [u0, u1) x [v0, v1) in texel units.
struct TexelRect {
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

// Pixels [begin, end) along a row or a column.
struct PixelSpan {
  int begin = 0;
  int end = 0;
  bool Empty() const { return begin >= end; }
  int Size() const { return Empty() ? 0 : end - begin; }
};

namespace placement_detail {

// Pixel indices kept to [-1, limit + 1].
inline int Floor(double value, int limit) { return static_cast<int>(FloorWithin(value, -1.0, limit + 1.0)); }
inline int Ceil(double value, int limit) { return static_cast<int>(CeilWithin(value, -1.0, limit + 1.0)); }

// The integers p within [0, limit) whose a + b * p lies in [lo, hi), with
// inv_b = 1 / b.
inline PixelSpan Solve(double a, double b, double inv_b, double lo, double hi, int limit) {
  PixelSpan span;
  if (b > 0) {
    span = {Ceil((lo - a) * inv_b, limit), Ceil((hi - a) * inv_b, limit)};
  } else if (b < 0) {
    span = {Floor((hi - a) * inv_b, limit) + 1, Floor((lo - a) * inv_b, limit) + 1};
  } else if (a >= lo && a < hi) {
    span = {0, limit};
  }
  return {std::max(span.begin, 0), std::min(span.end, limit)};
}

// Four rows at once, lane by lane the same arithmetic as above. Used only
// inlined into code built for AVX2 or AVX-512 (raster_lanes.h), so no such
// vector crosses a call.
using FourDoubles = double __attribute__((vector_size(32)));
using FourInts = std::int32_t __attribute__((vector_size(16)));

inline FourDoubles KeptWithinFour(FourDoubles value, double lo, double hi) {
  return value >= lo ? (value <= hi ? value : FourDoubles{} + hi) : FourDoubles{} + lo;  // NaN gives lo
}
inline FourInts FloorFour(FourDoubles value, int limit) {
  const FourDoubles kept = KeptWithinFour(value, -1.0, limit + 1.0);
  const FourInts t = __builtin_convertvector(kept, FourInts);  // toward zero
  return t + __builtin_convertvector(kept < __builtin_convertvector(t, FourDoubles), FourInts);
}
inline FourInts CeilFour(FourDoubles value, int limit) {
  const FourDoubles kept = KeptWithinFour(value, -1.0, limit + 1.0);
  const FourInts t = __builtin_convertvector(kept, FourInts);
  return t - __builtin_convertvector(kept > __builtin_convertvector(t, FourDoubles), FourInts);
}

// Solve for four values of a.
inline void SolveFour(FourDoubles a, double b, double inv_b, double lo, double hi, int limit, FourInts& begin,
                      FourInts& end) {
  if (b > 0) {
    begin = CeilFour((lo - a) * inv_b, limit);
    end = CeilFour((hi - a) * inv_b, limit);
  } else if (b < 0) {
    begin = FloorFour((hi - a) * inv_b, limit) + 1;
    end = FloorFour((lo - a) * inv_b, limit) + 1;
  } else {
    begin = FourInts{};
    end = __builtin_convertvector((a >= lo) & (a < hi), FourInts) & limit;
  }
  begin = begin > 0 ? begin : FourInts{};
  end = end < limit ? end : FourInts{} + limit;
}

}  // namespace placement_detail

class Placement {
 public:
  // Nothing when an input is not finite or a scale is zero (or so close to
  // zero that its inverse overflows): such a draw covers no pixel.
  static std::optional<Placement> Make(double x, double y, double handle_x, double handle_y, double scale_x,
                                       double scale_y, double degrees);

  // The texel-space point under the centre of pixel (px, py).
  double U(int px, int py) const { return MapU(Dx(px), Dy(py)); }
  double V(int px, int py) const { return MapV(Dx(px), Dy(py)); }

  // How u and v change from one pixel to the next along a row.
  double UStep() const { return u_step_; }
  double VStep() const { return v_step_; }

  // Turned by a multiple of 180 degrees: u then depends on the column alone
  // and v on the row alone, and the covered pixels form a rectangle.
  bool AxisAligned() const { return sin_ == 0; }
  // Axis-aligned only: screen pixels per texel across and down (negative
  // when mirrored or turned by 180 degrees).
  double ColumnScale() const { return cos_ * sx_; }
  double RowScale() const { return cos_ * sy_; }

  // Rows of a frame `height` high that may hold covered pixels (a few more
  // than needed at most), and the same for columns.
  PixelSpan Rows(const TexelRect& r, int height) const { return Reach(r, height, false); }
  PixelSpan ReachedColumns(const TexelRect& r, int width) const { return Reach(r, width, true); }
  // The covered pixels of row py within [0, width). Inline: drawing asks
  // for every row.
  PixelSpan Span(int py, const TexelRect& r, int width) const {
    const PixelSpan across = SpanOfU(py, r, width);
    const PixelSpan down = placement_detail::Solve(RowV(py), v_step_, inv_v_step_, r.v0, r.v1, width);
    return {std::max(across.begin, down.begin), std::min(across.end, down.end)};
  }
  // Span for rows py .. py + 3 at once, and U and V at the first pixel of
  // each (meaningless where a span is empty): the values that Span, U and V
  // give row by row. Only for code built for AVX2 or AVX-512.
  struct FourRows {
    placement_detail::FourInts begin, end;
    placement_detail::FourDoubles u, v;
  };
  FourRows SpansOfFour(int py, const TexelRect& r, int width) const {
    using placement_detail::FourDoubles;
    using placement_detail::FourInts;
    const FourDoubles dy = (FourDoubles{0.5, 1.5, 2.5, 3.5} + py) - y_;  // Dy of each row
    const FourDoubles row_u = MapU(Dx(0), dy), row_v = MapV(Dx(0), dy);
    FourRows rows;
    FourInts begin_v, end_v;
    placement_detail::SolveFour(row_u, u_step_, inv_u_step_, r.u0, r.u1, width, rows.begin, rows.end);
    placement_detail::SolveFour(row_v, v_step_, inv_v_step_, r.v0, r.v1, width, begin_v, end_v);
    rows.begin = rows.begin > begin_v ? rows.begin : begin_v;
    rows.end = rows.end < end_v ? rows.end : end_v;
    const FourDoubles dx = (__builtin_convertvector(rows.begin, FourDoubles) + 0.5) - x_;  // Dx of each start
    rows.u = MapU(dx, dy);
    rows.v = MapV(dx, dy);
    return rows;
  }
  // Axis-aligned only: the covered columns within [0, width) and the covered
  // rows within [0, height); the same pixels as Span gives row by row.
  PixelSpan Columns(const TexelRect& r, int width) const;
  PixelSpan CoveredRows(const TexelRect& r, int height) const;

 private:
  // The inverse map, the one place it is written: the texel-space point at
  // (dx, dy) from the position on the screen, for one point or four (either
  // offset may be a vector of four).
  template <typename X, typename Y>
  decltype(X{} + Y{}) MapU(X dx, Y dy) const {
    return hx_ + (cos_ * dx + sin_ * dy) * inv_sx_;
  }
  template <typename X, typename Y>
  decltype(X{} + Y{}) MapV(X dx, Y dy) const {
    return hy_ + (cos_ * dy - sin_ * dx) * inv_sy_;
  }
  // The offsets of the centre of pixel column px and of pixel row py.
  double Dx(int px) const { return (px + 0.5) - x_; }
  double Dy(int py) const { return (py + 0.5) - y_; }

  // u and v at the centre of pixel (0, py), the start of the row's line.
  double RowU(int py) const { return MapU(Dx(0), Dy(py)); }
  double RowV(int py) const { return MapV(Dx(0), Dy(py)); }
  PixelSpan SpanOfU(int py, const TexelRect& r, int width) const {
    return placement_detail::Solve(RowU(py), u_step_, inv_u_step_, r.u0, r.u1, width);
  }
  PixelSpan Reach(const TexelRect& r, int limit, bool across) const;
  bool RowCovered(int py, const TexelRect& r) const;

  double x_ = 0, y_ = 0, hx_ = 0, hy_ = 0;
  double sx_ = 1, sy_ = 1, inv_sx_ = 1, inv_sy_ = 1;
  double cos_ = 1, sin_ = 0;
  double u_step_ = 1, v_step_ = 0;          // per pixel along a row
  double inv_u_step_ = 1, inv_v_step_ = 0;  // 0 where the step is 0
};

// Reports to the frame the pixels a draw of `r` placed so may cover.
inline void MarkDrawn(FrameBuffer& frame, const Placement& placement, const TexelRect& r) {
  const PixelSpan columns = placement.ReachedColumns(r, frame.width), rows = placement.Rows(r, frame.height);
  frame.Drawn(columns.begin, rows.begin, columns.end, rows.end);
}

}  // namespace platform::raster
