// The inverse map of a placed picture and the pixel runs it covers.
#include "platform/raster_placement.h"

#include <algorithm>
#include <cmath>

#include "platform/turn.h"

namespace platform::raster {
namespace {

using placement_detail::Ceil;
using placement_detail::Floor;
using placement_detail::Solve;

double Inverse(double step) { return step != 0 ? 1.0 / step : 0.0; }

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
  const Turn turn = TurnOf(degrees);
  p.cos_ = turn.cos;
  p.sin_ = turn.sin;
  p.u_step_ = p.cos_ * p.inv_sx_;
  p.v_step_ = -p.sin_ * p.inv_sy_;
  p.inv_u_step_ = Inverse(p.u_step_);
  p.inv_v_step_ = Inverse(p.v_step_);
  return p;
}

PixelSpan Placement::Reach(const TexelRect& r, int limit, bool across) const {
  double low = 0, high = 0;
  bool first = true;
  for (double u : {r.u0, r.u1}) {
    for (double v : {r.v0, r.v1}) {
      const double du = sx_ * (u - hx_), dv = sy_ * (v - hy_);
      const double s = across ? x_ + cos_ * du - sin_ * dv : y_ + sin_ * du + cos_ * dv;
      low = first ? s : std::min(low, s);
      high = first ? s : std::max(high, s);
      first = false;
    }
  }
  // Centres p + 0.5 in [low, high], a pixel of margin for rounding.
  return {std::max(0, Floor(low - 0.5, limit) - 1), std::min(limit, Ceil(high - 0.5, limit) + 2)};
}

PixelSpan Placement::Columns(const TexelRect& r, int width) const { return SpanOfU(0, r, width); }

bool Placement::RowCovered(int py, const TexelRect& r) const {
  const double v = RowV(py);  // as Span sees it: v does not change along the row
  return v >= r.v0 && v < r.v1;
}

PixelSpan Placement::CoveredRows(const TexelRect& r, int height) const {
  // v = a + b * py; solved, then the ends settled by RowCovered (the covered
  // rows are one run, v being monotonic in py).
  const double b = cos_ * inv_sy_;
  const double a = RowV(0);
  PixelSpan rows = Solve(a, b, Inverse(b), r.v0, r.v1, height);
  for (int i = 0; i < 2 && rows.begin > 0 && RowCovered(rows.begin - 1, r); ++i) --rows.begin;
  for (int i = 0; i < 2 && rows.begin < rows.end && !RowCovered(rows.begin, r); ++i) ++rows.begin;
  for (int i = 0; i < 2 && rows.end < height && RowCovered(rows.end, r); ++i) ++rows.end;
  for (int i = 0; i < 2 && rows.end > rows.begin && !RowCovered(rows.end - 1, r); ++i) --rows.end;
  return rows;
}

}  // namespace platform::raster
