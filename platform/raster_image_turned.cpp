// Drawing a picture under any placement: every covered pixel's centre is
// mapped back to texel space, stepping the map in fixed point along the
// row's span, and sampled there. Work is limited to the spans of the
// picture's reach (its non-transparent part) within the frame.
#include "raster_image_paths.h"
#include "raster_sample.h"

namespace platform::raster {
namespace {

// Whether texel coordinates from `first` to `last` (32.32, half a texel
// already added for rounding) stay within padded indices [0, size].
bool Within(std::int64_t first, std::int64_t last, int size) {
  const std::int64_t limit = (static_cast<std::int64_t>(size) + 1) << 32;
  return first >= 0 && last >= 0 && first < limit && last < limit;
}

template <BlendKind kKind>
void DrawTurnedAs(FrameBuffer& frame, const RasterTexels& texels, const Placement& placement, const Ink ink) {
  constexpr std::int64_t kRounding = std::int64_t{1} << 23;  // half a 1/256 step
  constexpr std::uint64_t kAlphas = 0xff000000ff000000u;
  const TexelRect reach = ReachOf(texels);
  const PixelSpan rows = placement.Rows(reach, frame.height);
  const std::int64_t du = FilterStep(placement.UStep()), dv = FilterStep(placement.VStep());
  const int stride = texels.stride;
  const std::uint32_t* padded = texels.padded.data();
  for (int py = rows.begin; py < rows.end; ++py) {
    const PixelSpan span = placement.Span(py, reach, frame.width);
    if (span.Empty()) continue;
    std::int64_t u = FilterCoordinate(placement.U(span.begin, py), texels.width) + kRounding;
    std::int64_t v = FilterCoordinate(placement.V(span.begin, py), texels.height) + kRounding;
    // The span's ends lie inside the picture, so every footprint between
    // them does; a row that fails this (absurd input) is left out.
    const std::int64_t steps = span.Size() - 1;
    if (!Within(u, u + steps * du, texels.width) || !Within(v, v + steps * dv, texels.height)) continue;

    std::uint32_t* row = frame.Row(py);
    const auto top_left = [&](std::int64_t at_u, std::int64_t at_v) {
      return padded + (at_v >> 32) * stride + (at_u >> 32);
    };
    const auto frac = [](std::int64_t at) { return static_cast<unsigned>(at >> 24) & 255u; };
    // Two pixels a step: their footprints' texels rearranged so that one
    // vector holds both left columns and another both right columns.
    TwoCoordinates us = {static_cast<std::uint64_t>(u), static_cast<std::uint64_t>(u + du)};
    TwoCoordinates vs = {static_cast<std::uint64_t>(v), static_cast<std::uint64_t>(v + dv)};
    const auto us_step = static_cast<std::uint64_t>(2 * du), vs_step = static_cast<std::uint64_t>(2 * dv);
    int px = span.begin;
    for (; px + 2 <= span.end; px += 2, u += 2 * du, v += 2 * dv, us += us_step, vs += vs_step) {
      const std::uint32_t* first = top_left(u, v);
      const std::uint32_t* second = top_left(u + du, v + dv);
      const std::uint64_t top0 = LoadTwo(first), bottom0 = LoadTwo(first + stride);
      const std::uint64_t top1 = LoadTwo(second), bottom1 = LoadTwo(second + stride);
      if (((top0 | bottom0 | top1 | bottom1) & kAlphas) == 0) continue;
      const FourPixels tops = Interleave(first, second);
      const FourPixels bottoms = Interleave(first + stride, second + stride);
      const Lanes fy = FractionLanes(vs);
      const Lanes left = Lerp(WidenLow(tops), WidenLow(bottoms), fy);
      const Lanes right = Lerp(WidenHigh(tops), WidenHigh(bottoms), fy);
      BlendTwo<kKind>(row + px, Lerp(left, right, FractionLanes(us)), ink);
    }
    if (px < span.end) {
      const std::uint32_t* first = top_left(u, v);
      if (AnyVisible(first, stride)) BlendOne<kKind>(row[px], Bilinear(first, stride, frac(u), frac(v)), ink);
    }
  }
}

}  // namespace

void DrawTurned(FrameBuffer& frame, const RasterTexels& texels, const Placement& placement, const Ink& ink) {
  switch (ink.kind) {
    case BlendKind::kMask:
      return DrawTurnedAs<BlendKind::kMask>(frame, texels, placement, ink);
    case BlendKind::kAlpha:
      return DrawTurnedAs<BlendKind::kAlpha>(frame, texels, placement, ink);
    case BlendKind::kAdditive:
      return DrawTurnedAs<BlendKind::kAdditive>(frame, texels, placement, ink);
  }
}

}  // namespace platform::raster
