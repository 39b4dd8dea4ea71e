// Drawing a picture under any placement: every covered pixel's centre is
// mapped back to texel space, stepping the map in fixed point along the
// row's span, and sampled there. Work is limited to the spans of the
// picture's reach (its non-transparent part) within the frame. Two pixels a
// step, four with AVX2 or eight with AVX-512 (raster_lanes.h), the same
// pixels every way.
#include <vector>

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
  const auto words = reinterpret_cast<CoordinatesOf<Lanes>>(any & 0xff000000u);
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

// Where a row's drawing starts: its covered pixels and the filter
// coordinates of the first of them.
struct RowStart {
  int py, begin, end;
  std::int64_t u, v;
};

// Reused from draw to draw (the platform runs on one thread).
std::vector<RowStart>& RowStarts() {
  static std::vector<RowStart> starts;
  return starts;
}

constexpr std::size_t kRowsAhead = 2;

template <BlendKind kKind, typename V>
void DrawTurnedAs(FrameBuffer& frame, const RasterTexels& texels, const Placement& placement, const Ink ink) {
  constexpr int kStep = kPixelsIn<V>;
  constexpr std::int64_t kRounding = std::int64_t{1} << 23;  // half a 1/256 step
  const TexelRect reach = ReachOf(texels);
  const PixelSpan rows = placement.Rows(reach, frame.height);
  const std::int64_t du = FilterStep(placement.UStep()), dv = FilterStep(placement.VStep());
  const int stride = texels.stride;
  const std::uint32_t* padded = texels.padded.data();
  // Every row's start first, then the pixels: worked out together, the
  // rows' starts do not wait on drawing that went before.
  std::vector<RowStart>& starts = RowStarts();
  starts.resize(static_cast<std::size_t>(rows.Size()));
  std::size_t drawn = 0;
  const auto start = [&](int py, PixelSpan span, double at_u, double at_v) {
    if (span.Empty()) return;
    const std::int64_t u = FilterCoordinate(at_u, texels.width) + kRounding;
    const std::int64_t v = FilterCoordinate(at_v, texels.height) + kRounding;
    // The span's ends lie inside the picture, so every footprint between
    // them does; a row that fails this (absurd input) is left out.
    const std::int64_t steps = span.Size() - 1;
    if (!Within(u, u + steps * du, texels.width) || !Within(v, v + steps * dv, texels.height)) return;
    starts[drawn++] = {py, span.begin, span.end, u, v};
  };
  int py = rows.begin;
  if constexpr (kStep >= 4) {  // built for AVX2 or AVX-512: four rows' spans at once
    for (; py + 4 <= rows.end; py += 4) {
      const Placement::FourRows four = placement.SpansOfFour(py, reach, frame.width);
      for (int k = 0; k < 4; ++k) start(py + k, {four.begin[k], four.end[k]}, four.u[k], four.v[k]);
    }
  }
  for (; py < rows.end; ++py) {
    const PixelSpan span = placement.Span(py, reach, frame.width);
    start(py, span, placement.U(span.begin, py), placement.V(span.begin, py));
  }

  for (std::size_t r = 0; r < drawn; ++r) {
    const PixelSpan span{starts[r].begin, starts[r].end};
    std::int64_t u = starts[r].u, v = starts[r].v;
    std::uint32_t* row = frame.Row(starts[r].py);
    // The frame is larger than the caches: the pixels of a row ahead are
    // asked for while this one is drawn.
    if (r + kRowsAhead < drawn) {
      const RowStart& ahead = starts[r + kRowsAhead];
      const std::uint32_t* pixels = frame.Row(ahead.py);
      for (int px = ahead.begin; px < ahead.end; px += 16) __builtin_prefetch(pixels + px, 1);
      __builtin_prefetch(pixels + ahead.end - 1, 1);
    }
    const auto top_left = [&](std::int64_t at_u, std::int64_t at_v) {
      return padded + (at_v >> 32) * stride + (at_u >> 32);
    };
    const auto frac = [](std::int64_t at) { return static_cast<unsigned>(at >> 24) & 255u; };
    // The next pixels, as many as W holds, at coordinates `us` and `vs`;
    // only the first `count` of them on the row, the others reading the
    // last one's footprint.
    int px = span.begin;
    const auto step = [&]<typename W>(W, auto us, auto vs, int count) {
      constexpr int kCount = kPixelsIn<W>;
      Pairs<kCount> top, bottom;
      for (int q = 0; q < kCount / 2; ++q) {
        const std::int64_t ka = std::min(2 * q, count - 1), kb = std::min(2 * q + 1, count - 1);
        const std::uint32_t* a = top_left(u + ka * du, v + ka * dv);
        const std::uint32_t* b = top_left(u + kb * du, v + kb * dv);
        top.two[q] = Interleave(a, b);
        bottom.two[q] = Interleave(a + stride, b + stride);
      }
      if (AnyPairVisible(top, bottom)) {
        W top_left_texels, top_right_texels, bottom_left_texels, bottom_right_texels;
        Apart(top, top_left_texels, top_right_texels);
        Apart(bottom, bottom_left_texels, bottom_right_texels);
        const W fy = FractionLanes(vs);
        const W left = Lerp(top_left_texels, bottom_left_texels, fy);
        const W right = Lerp(top_right_texels, bottom_right_texels, fy);
        const W samples = Lerp(left, right, FractionLanes(us));
        if constexpr (kStep == 8) {
          if (count < kCount) return BlendIntoFirst<kKind>(row + px, count, samples, ink);
        }
        BlendInto<kKind>(row + px, samples, ink);
      }
    };
    if (px + kStep <= span.end) {
      auto us = Spaced<V>(u, du);
      auto vs = Spaced<V>(v, dv);
      const auto us_step = static_cast<std::uint64_t>(kStep * du), vs_step = static_cast<std::uint64_t>(kStep * dv);
      for (; px + kStep <= span.end; us += us_step, vs += vs_step, px += kStep, u += kStep * du, v += kStep * dv)
        step(V{}, us, vs, kStep);
    }
    // Eight pixels a step leave up to seven: one more step, of eight or of four.
    if constexpr (kStep == 8) {
      const int left = span.end - px;
      if (left > 4) {
        step(V{}, Spaced<V>(u, du), Spaced<V>(v, dv), left);
      } else if (left > 0) {
        step(WideLanes{}, Spaced<WideLanes>(u, du), Spaced<WideLanes>(v, dv), left);
      }
      continue;
    }
    for (; px < span.end; ++px, u += du, v += dv) {
      const std::uint32_t* first = top_left(u, v);
      if (AnyVisible(first, stride)) BlendOne<kKind>(row[px], Bilinear(first, stride, frac(u), frac(v)), ink);
    }
  }
}

template <BlendKind kKind>
void DrawTurnedAtWidest(FrameBuffer& frame, const RasterTexels& texels, const Placement& placement, const Ink& ink) {
  AtWidest([&]<typename V>(V) { DrawTurnedAs<kKind, V>(frame, texels, placement, ink); });
}

}  // namespace

void DrawTurned(FrameBuffer& frame, const RasterTexels& texels, const Placement& placement, const Ink& ink) {
  switch (ink.kind) {
    case BlendKind::kMask:
      return DrawTurnedAtWidest<BlendKind::kMask>(frame, texels, placement, ink);
    case BlendKind::kAlpha:
      return DrawTurnedAtWidest<BlendKind::kAlpha>(frame, texels, placement, ink);
    case BlendKind::kAdditive:
      return DrawTurnedAtWidest<BlendKind::kAdditive>(frame, texels, placement, ink);
  }
}

}  // namespace platform::raster
