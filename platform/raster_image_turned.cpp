// Drawing a picture under any placement: every covered pixel's centre is
// mapped back to texel space, stepping the map in fixed point along the
// row's span, and sampled there. Work is limited to the spans of the
// picture's reach (its non-transparent part) within the frame.
#include "raster_image_paths.h"
#include "raster_sample.h"

namespace platform::raster {
namespace {

template <BlendKind kKind>
void DrawTurnedAs(FrameBuffer& frame, const RasterTexels& texels, const Placement& placement, const Ink ink) {
  const TexelRect reach = ReachOf(texels);
  const PixelSpan rows = placement.Rows(reach, frame.height);
  const std::int64_t du = FilterStep(placement.UStep()), dv = FilterStep(placement.VStep());
  const int stride = texels.stride;
  const std::uint32_t* padded = texels.padded.data();
  for (int py = rows.begin; py < rows.end; ++py) {
    const PixelSpan span = placement.Span(py, reach, frame.width);
    if (span.Empty()) continue;
    std::int64_t u = FilterCoordinate(placement.U(span.begin, py), texels.width);
    std::int64_t v = FilterCoordinate(placement.V(span.begin, py), texels.height);
    std::uint32_t* row = frame.Row(py);
    const auto footprint = [&](std::int64_t at_u, std::int64_t at_v, Footprint& fx, Footprint& fy) {
      fx = Split(at_u, texels.width);
      fy = Split(at_v, texels.height);
      return padded + static_cast<std::ptrdiff_t>(fy.index) * stride + fx.index;
    };
    int px = span.begin;
    for (; px + 2 <= span.end; px += 2, u += 2 * du, v += 2 * dv) {
      Footprint fx0, fy0, fx1, fy1;
      const std::uint32_t* first = footprint(u, v, fx0, fy0);
      const std::uint32_t* second = footprint(u + du, v + dv, fx1, fy1);
      if (!AnyVisible(first, stride) && !AnyVisible(second, stride)) continue;
      BlendTwo<kKind>(row + px, BilinearTwo(first, fx0.frac, fy0.frac, second, fx1.frac, fy1.frac, stride), ink);
    }
    if (px < span.end) {
      Footprint fx, fy;
      const std::uint32_t* top_left = footprint(u, v, fx, fy);
      if (AnyVisible(top_left, stride)) BlendOne<kKind>(row[px], Bilinear(top_left, stride, fx.frac, fy.frac), ink);
    }
  }
}

}  // namespace

void DrawTurned(FrameBuffer& frame, const RasterTexels& texels, const Placement& placement, const Ink& ink) {
  switch (ink.kind) {
    case BlendKind::kMask: return DrawTurnedAs<BlendKind::kMask>(frame, texels, placement, ink);
    case BlendKind::kAlpha: return DrawTurnedAs<BlendKind::kAlpha>(frame, texels, placement, ink);
    case BlendKind::kAdditive: return DrawTurnedAs<BlendKind::kAdditive>(frame, texels, placement, ink);
  }
}

}  // namespace platform::raster
