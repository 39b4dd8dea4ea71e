// Drawing a picture under any placement: every covered pixel's centre is
// mapped back to texel space, stepping the map in fixed point along the
// row's span, and sampled there. Work is limited to the spans of the
// picture's reach (its non-transparent part) within the frame. Two pixels a
// step, four with AVX2 or eight with AVX-512 (raster_lanes.h), the same
// pixels every way.
//
// The algebra. The centre of pixel (px, py) lies at dx = px + 1/2 - x,
// dy = py + 1/2 - y from the position; the inverse map (raster_placement.h)
// takes it to the texel-space point
//   u = hx + (cos * dx + sin * dy) / sx,   v = hy + (cos * dy - sin * dx) / sy,
// linear in px: along a row u grows by du = cos / sx and v by dv = -sin / sy
// per pixel. The covered pixels of a row are those whose (u, v) lies in the
// reach, one span (Placement::Span). The filter samples at (u - 1/2, v - 1/2)
// (raster_sample.h); with the one texel of padding, t + 1/2 is a padded
// texel coordinate whose whole part indexes the footprint's left (top) texel
// and whose fraction weighs its right (bottom) neighbour. So each row keeps
//   U = (u + 1/2) * 2^32 + 2^23,   V likewise,
// in 32.32 fixed point (FilterCoordinate at the span's first pixel), and
// pixel k of the span takes U + k * DU, DU = du * 2^32 rounded (FilterStep):
// whole integers, so the sum is the same however many pixels a step takes.
// The 2^23 (half of 1/256) rounds the fraction once for all pixels: bits
// 24..31 are the fraction in 1/256 (a rounding up to 256 carries into the
// index), bits 32 and up the index. The span's ends lie within padded
// indices [0, size] (Within; a row that fails is left out), and U and V are
// linear in k, so every footprint between them does too, and its right and
// bottom neighbours are still in the padding.
//
// A step of n pixels (n = 2, 4 or 8) loads, for each pixel, its footprint's
// two texel pairs (top and bottom row), blends the rows by the fraction of
// V and then the columns by that of U, each rounded to 8 bits as Bilinear
// does: the same arithmetic lane by lane, so the same samples. At eight a
// step a row ends with one masked step, whose pixels past the end read the
// last pixel's footprint and are not stored; at two and four the pixels left
// are drawn one at a time.
#include <type_traits>
#include <vector>

#include "platform/platform_state.h"
#include "platform/raster_image_paths.h"
#include "platform/raster_sample.h"

namespace platform::raster {
namespace {

// Whether texel coordinates from `first` to `last` (32.32, half a texel
// already added for rounding) stay within padded indices [0, size].
bool Within(std::int64_t first, std::int64_t last, int size) {
  const std::int64_t limit = (static_cast<std::int64_t>(size) + 1) << 32;
  return first >= 0 && last >= 0 && first < limit && last < limit;
}

// Pixels' coordinates side by side, V wide: {at, at + step, ...}.
template <typename V>
CoordinatesOf<V> Spaced(std::int64_t at, std::int64_t step) {
  return [&]<std::int64_t... kK>(std::integer_sequence<std::int64_t, kK...>) {
    return CoordinatesOf<V>{static_cast<std::uint64_t>(at + kK * step)...};
  }
  (std::make_integer_sequence<std::int64_t, kPixelsIn<V>>{});
}

// The texel pairs of one footprint row for kCount pixels, two pixels to a
// vector: (a0, b0, a1, b1) for the pairs (a0, a1) and (b0, b1) of pixels a, b.
template <int kCount>
struct Pairs {
  FourPixels two[kCount / 2];
};

// Whether any texel of the pairs has alpha > 0.
template <int kCount>
bool AnyPairVisible(const Pairs<kCount>& top, const Pairs<kCount>& bottom) {
  FourPixels any = top.two[0] | bottom.two[0];
  for (int q = 1; q < kCount / 2; ++q) any |= top.two[q] | bottom.two[q];
  const auto words = reinterpret_cast<VectorOf<std::uint64_t, 2>>(any & 0xff000000u);
  return (words[0] | words[1]) != 0;
}

// `count` vectors of four pixels from `four` side by side in one vector.
template <int kCount>
auto Joined(const FourPixels* four) {
  if constexpr (kCount == 1) {
    return four[0];
  } else {
    const auto first = Joined<kCount / 2>(four), second = Joined<kCount / 2>(four + kCount / 2);
    return Shuffled<4 * kCount>(first, second, [](int i) { return i; });
  }
}

// The pairs rearranged so that one vector holds every left texel and another
// every right texel.
template <typename V>
void Apart(const Pairs<kPixelsIn<V>>& pairs, V& left, V& right) {
  constexpr int kCount = kPixelsIn<V>;
  const auto first = Joined<kCount / 4>(pairs.two);                // the pairs of the first half of the pixels
  const auto second = Joined<kCount / 4>(pairs.two + kCount / 4);  // and of the second half
  const auto lefts = Shuffled<kCount>(first, second, [](int i) { return i / 2 * 4 + i % 2; });
  const auto rights = Shuffled<kCount>(first, second, [](int i) { return i / 2 * 4 + i % 2 + 2; });
  left = Widen(std::bit_cast<BytesOf<V>>(lefts));
  right = Widen(std::bit_cast<BytesOf<V>>(rights));
}
// Two pixels: the generic form takes two more steps to widen each half.
inline void Apart(const Pairs<2>& pairs, Lanes& left, Lanes& right) {
  left = WidenLow(pairs.two[0]);
  right = WidenHigh(pairs.two[0]);
}

// Every row's start, worked out before any pixel is drawn (so that they do
// not wait on the drawing before them): the rows of `rows` whose span is not
// empty, in order, into `starts`; how many.
template <typename V>
std::size_t FindRowStarts(const RasterTexels& texels, const Placement& placement, const FrameBuffer& frame,
                          PixelSpan rows, std::int64_t du, std::int64_t dv, std::vector<RowStart>& starts) {
  constexpr std::int64_t kRounding = std::int64_t{1} << 23;  // half a 1/256 step
  const TexelRect reach = ReachOf(texels);
  starts.resize(static_cast<std::size_t>(rows.Size()));
  std::size_t found = 0;
  const auto start = [&](int py, PixelSpan span, double at_u, double at_v) {
    if (span.Empty()) return;
    const std::int64_t u = FilterCoordinate(at_u, texels.width) + kRounding;
    const std::int64_t v = FilterCoordinate(at_v, texels.height) + kRounding;
    // The span's ends lie inside the picture, so every footprint between
    // them does; a row that fails this (absurd input) is left out.
    const std::int64_t steps = span.Size() - 1;
    if (!Within(u, u + steps * du, texels.width) || !Within(v, v + steps * dv, texels.height)) return;
    starts[found++] = {py, span.begin, span.end, u, v};
  };
  int py = rows.begin;
  if constexpr (kPixelsIn<V> >= 4) {  // built for AVX2 or AVX-512: four rows' spans at once
    for (; py + 4 <= rows.end; py += 4) {
      const Placement::FourRows four = placement.SpansOfFour(py, reach, frame.width);
      for (int k = 0; k < 4; ++k) start(py + k, {four.begin[k], four.end[k]}, four.u[k], four.v[k]);
    }
  }
  for (; py < rows.end; ++py) {
    const PixelSpan span = placement.Span(py, reach, frame.width);
    start(py, span, placement.U(span.begin, py), placement.V(span.begin, py));
  }
  return found;
}

// The frame is larger than the caches: the pixels of a row a little ahead
// are asked for while another is drawn.
constexpr std::size_t kRowsAhead = 2;
inline void Prefetch(const FrameBuffer& frame, const RowStart& ahead) {
  const std::uint32_t* pixels = frame.Row(ahead.py);
  for (int px = ahead.begin; px < ahead.end; px += 16) __builtin_prefetch(pixels + px, 1);
  __builtin_prefetch(pixels + ahead.end - 1, 1);
}

// The padded texels and how a footprint moves from one pixel to the next.
struct Walk {
  const std::uint32_t* padded;
  int stride;
  std::int64_t du, dv;

  // The top-left texel of the footprint at fixed-point (u, v).
  const std::uint32_t* TopLeft(std::int64_t u, std::int64_t v) const { return padded + (v >> 32) * stride + (u >> 32); }
};

// The samples of W's pixels whose footprints are at (us, vs), the first at
// (u, v), the first `count` of them on the row (the others read the last
// one's footprint); false, with no samples, when every texel they filter is
// transparent.
template <typename W>
bool SampleStep(const Walk& walk, std::int64_t u, std::int64_t v, CoordinatesOf<W> us, CoordinatesOf<W> vs, int count,
                W& samples) {
  constexpr int kCount = kPixelsIn<W>;
  Pairs<kCount> top, bottom;
  for (int q = 0; q < kCount / 2; ++q) {
    const std::int64_t ka = std::min(2 * q, count - 1), kb = std::min(2 * q + 1, count - 1);
    const std::uint32_t* a = walk.TopLeft(u + ka * walk.du, v + ka * walk.dv);
    const std::uint32_t* b = walk.TopLeft(u + kb * walk.du, v + kb * walk.dv);
    top.two[q] = Interleave(a, b);
    bottom.two[q] = Interleave(a + walk.stride, b + walk.stride);
  }
  if (!AnyPairVisible(top, bottom)) return false;
  W top_left, top_right, bottom_left, bottom_right;
  Apart(top, top_left, top_right);
  Apart(bottom, bottom_left, bottom_right);
  const W fy = FractionLanes(vs);
  samples = Lerp(Lerp(top_left, bottom_left, fy), Lerp(top_right, bottom_right, fy), FractionLanes(us));
  return true;
}

// One row's span, V's pixels a step; at eight a step the row ends with one
// masked step.
template <BlendKind kKind, typename V>
void DrawRow(std::uint32_t* row, const RowStart& start, const Walk& walk, const Ink ink) {
  std::int64_t u = start.u, v = start.v;
  // Each pixel's coordinates of the next step of V's pixels.
  CoordinatesOf<V> us = Spaced<V>(u, walk.du), vs = Spaced<V>(v, walk.dv);
  const auto us_step = static_cast<std::uint64_t>(kPixelsIn<V> * walk.du);
  const auto vs_step = static_cast<std::uint64_t>(kPixelsIn<V> * walk.dv);
  const auto frac = [](std::int64_t at) { return static_cast<unsigned>(at >> 24) & 255u; };
  AlongRow<V, RowEnd::kMasked>(
      start.begin, start.end,
      [&]<typename W>(int px, W, int count) {
        const std::int64_t at_u = u, at_v = v;
        CoordinatesOf<W> at_us, at_vs;
        if constexpr (std::is_same_v<W, V>) {
          at_us = us, at_vs = vs;
        } else {  // the four at the end of a row
          at_us = Spaced<W>(u, walk.du), at_vs = Spaced<W>(v, walk.dv);
        }
        u += kPixelsIn<W> * walk.du, v += kPixelsIn<W> * walk.dv;
        us += us_step, vs += vs_step;
        W samples;
        if (!SampleStep(walk, at_u, at_v, at_us, at_vs, count, samples)) return;
        if constexpr (kPixelsIn<V> == 8) {
          if (count < kPixelsIn<W>) return BlendIntoFirst<kKind>(row + px, count, samples, ink);
        }
        BlendInto<kKind>(row + px, samples, ink);
      },
      [&](int px) {
        const std::uint32_t* first = walk.TopLeft(u, v);
        if (AnyVisible(first, walk.stride))
          BlendOne<kKind>(row[px], Bilinear(first, walk.stride, frac(u), frac(v)), ink);
        u += walk.du, v += walk.dv;
      });
}

template <BlendKind kKind, typename V>
void DrawTurnedAs(FrameBuffer& frame, const RasterTexels& texels, const Placement& placement, const Ink ink,
                  std::vector<RowStart>& starts) {
  const Walk walk{texels.padded.data(), texels.stride, FilterStep(placement.UStep()), FilterStep(placement.VStep())};
  const std::size_t found = FindRowStarts<V>(texels, placement, frame, placement.Rows(ReachOf(texels), frame.height),
                                             walk.du, walk.dv, starts);
  for (std::size_t r = 0; r < found; ++r) {
    if (r + kRowsAhead < found) Prefetch(frame, starts[r + kRowsAhead]);
    DrawRow<kKind, V>(frame.Row(starts[r].py), starts[r], walk, ink);
  }
}

// The row starts are reused from draw to draw (raster_scratch.h).
template <BlendKind kKind>
void DrawTurnedAtWidest(FrameBuffer& frame, const RasterTexels& texels, const Placement& placement, const Ink& ink,
                        PlatformState& state) {
  std::vector<RowStart>& starts = state.raster.row_starts;
  AtWidest(state.lanes, [&]<typename V>(V) { DrawTurnedAs<kKind, V>(frame, texels, placement, ink, starts); });
}

}  // namespace

void DrawTurned(FrameBuffer& frame, const RasterTexels& texels, const Placement& placement, const Ink& ink) {
  PlatformState& state = State();
  switch (ink.kind) {
    case BlendKind::kMask:
      return DrawTurnedAtWidest<BlendKind::kMask>(frame, texels, placement, ink, state);
    case BlendKind::kAlpha:
      return DrawTurnedAtWidest<BlendKind::kAlpha>(frame, texels, placement, ink, state);
    case BlendKind::kAdditive:
      return DrawTurnedAtWidest<BlendKind::kAdditive>(frame, texels, placement, ink, state);
  }
}

}  // namespace platform::raster
