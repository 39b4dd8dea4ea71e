// Where a picture or a block of text lands on the screen.
//
// A texel-space point t goes to screen = position + R * diag(scale) * (t - handle),
// R turning clockwise on the y-down screen. Drawing runs the other way: the
// centre of each pixel maps back to a texel-space point, and the pixel is
// covered when that point lies inside the rectangle being drawn. Every draw
// path decides coverage with the same Covers(), so they cover the same pixels.
// What is sampled there is not this file's concern.
#pragma once

#include <optional>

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

class Placement {
 public:
  // Nothing when an input is not finite or a scale is zero (or so close to
  // zero that its inverse overflows): such a draw covers no pixel.
  static std::optional<Placement> Make(double x, double y, double handle_x, double handle_y, double scale_x,
                                       double scale_y, double degrees);

  // The texel-space point under the centre of pixel (px, py).
  double U(int px, int py) const { return hx_ + (cos_ * Dx(px) + sin_ * Dy(py)) * inv_sx_; }
  double V(int px, int py) const { return hy_ + (cos_ * Dy(py) - sin_ * Dx(px)) * inv_sy_; }
  bool Covers(int px, int py, const TexelRect& r) const {
    const double u = U(px, py), v = V(px, py);
    return u >= r.u0 && u < r.u1 && v >= r.v0 && v < r.v1;
  }

  // How u and v change from one pixel to the next along a row.
  double UStep() const { return cos_ * inv_sx_; }
  double VStep() const { return -sin_ * inv_sy_; }

  // Turned by a multiple of 180 degrees: u then depends on the column alone
  // and v on the row alone, and the covered pixels form a rectangle.
  bool AxisAligned() const { return sin_ == 0; }
  // Axis-aligned only: screen pixels per texel across and down (negative
  // when mirrored or turned by 180 degrees).
  double ColumnScale() const { return cos_ * sx_; }
  double RowScale() const { return cos_ * sy_; }

  // Rows of a frame `height` high that may hold covered pixels (a few more
  // than needed at most).
  PixelSpan Rows(const TexelRect& r, int height) const;
  // The covered pixels of row py within [0, width), exactly.
  PixelSpan Span(int py, const TexelRect& r, int width) const;
  // Axis-aligned only: the covered columns within [0, width) and rows within
  // [0, height), exactly.
  PixelSpan Columns(const TexelRect& r, int width) const;
  PixelSpan ExactRows(const TexelRect& r, int height) const;

 private:
  double Dx(int px) const { return (px + 0.5) - x_; }
  double Dy(int py) const { return (py + 0.5) - y_; }

  double x_ = 0, y_ = 0, hx_ = 0, hy_ = 0;
  double sx_ = 1, sy_ = 1, inv_sx_ = 1, inv_sy_ = 1;
  double cos_ = 1, sin_ = 0;
};

}  // namespace platform::raster
