// Bilinear filtering of prepared texels (raster_texels.h) in fixed point,
// like GL_LINEAR with clamp-to-edge on straight-alpha texels: the texel point
// (u, v) is sampled at (u - 0.5, v - 0.5), fractions rounded to 1/256, the
// two rows blended first (rounded to 8 bits), then the two columns. Every draw
// path samples through these functions, so they agree to the bit.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/raster_lanes.h"
#include "platform/raster_scratch.h"

namespace platform::raster {

// A texel-space coordinate in 32.32 fixed point, moved by half a texel (the
// filter's footprint) and by one texel (the padding): its integer part is the
// padded index of the left (top) texel under the filter.
inline std::int64_t FilterCoordinate(double t, int size) {
  const double kept = std::clamp(t, -0.5, size + 1.0);
  return static_cast<std::int64_t>((kept + 0.5) * 4294967296.0 + 0.5);  // rounded; never negative
}

// A per-pixel step of a texel coordinate in the same fixed point. Steps too
// large to represent only occur on spans one pixel long, where they are unused.
inline std::int64_t FilterStep(double step) {
  return std::abs(step) < 1048576.0 ? std::llround(step * 4294967296.0) : 0;
}

// `size` is the picture's width (height): indices stay within [0, size].
inline Footprint Split(std::int64_t coordinate, int size) {
  const std::int64_t rounded = coordinate + (std::int64_t{1} << 23);
  const auto index = static_cast<int>(std::clamp<std::int64_t>(rounded >> 32, 0, size));
  return {index, static_cast<unsigned>(rounded >> 24) & 255u};
}

// A footprint's two texel rows blended: the left column in lanes 0..3, the
// right one in lanes 4..7. `top` and `bottom` hold two neighbouring texels each.
inline Lanes LerpRows(std::uint64_t top, std::uint64_t bottom, unsigned frac) {
  return Lerp(Widen(top), Widen(bottom), Splat(frac));
}
inline Lanes LerpRows(const std::uint32_t* top, int stride, unsigned frac) {
  return LerpRows(LoadTwo(top), LoadTwo(top + stride), frac);
}

// The two columns of a LerpRows result blended: the sample in lanes 0..3
// (repeated in 4..7).
inline Lanes LerpColumns(Lanes rows, unsigned frac) {
  const Lanes left = __builtin_shufflevector(rows, rows, 0, 1, 2, 3, 0, 1, 2, 3);
  const Lanes right = __builtin_shufflevector(rows, rows, 4, 5, 6, 7, 4, 5, 6, 7);
  return Lerp(left, right, Splat(frac));
}

// Two samples at once, lanes 0..3 and 4..7, from two LerpRows results.
inline Lanes LerpColumnsTwo(Lanes rows0, unsigned frac0, Lanes rows1, unsigned frac1) {
  const Lanes left = __builtin_shufflevector(rows0, rows1, 0, 1, 2, 3, 8, 9, 10, 11);
  const Lanes right = __builtin_shufflevector(rows0, rows1, 4, 5, 6, 7, 12, 13, 14, 15);
  return Lerp(left, right, SplatHalves(frac0, frac1));
}

// The filtered sample whose footprint's top-left texel is `top_left`.
inline Lanes Bilinear(const std::uint32_t* top_left, int stride, unsigned frac_x, unsigned frac_y) {
  return LerpColumns(LerpRows(top_left, stride, frac_y), frac_x);
}

// Two filtered samples at once, each from its own footprint.
inline Lanes BilinearTwo(const std::uint32_t* top_left0, unsigned frac_x0, unsigned frac_y0,
                         const std::uint32_t* top_left1, unsigned frac_x1, unsigned frac_y1, int stride) {
  return LerpColumnsTwo(LerpRows(top_left0, stride, frac_y0), frac_x0, LerpRows(top_left1, stride, frac_y1), frac_x1);
}

// Whether any texel of the footprint has alpha > 0.
inline bool AnyVisible(const std::uint32_t* top_left, int stride) {
  return ((top_left[0] | top_left[1] | top_left[stride] | top_left[stride + 1]) >> 24) != 0;
}

}  // namespace platform::raster
