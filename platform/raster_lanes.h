// Pixels widened to 16-bit lanes for the rasterizer's arithmetic: one vector
// holds two pixels, each as four lanes in memory order (blue, green, red,
// alpha of 0xAARRGGBB). Uses the compiler's generic vector types, so the same
// code becomes SSE2 on x86-64 and NEON on ARM; only the conversions between
// bytes and lanes have an x86-64 form of their own. No blending rules live here.
#pragma once

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::raster {

using Lanes = std::uint16_t __attribute__((vector_size(16)));

#if defined(__SSE2__)

// x86-64: the generic conversions below compile to several shuffles each.
inline __m128i AsM128(Lanes lanes) { return reinterpret_cast<__m128i>(lanes); }
inline Lanes AsLanes(__m128i v) { return reinterpret_cast<Lanes>(v); }

// Two neighbouring pixels: the first in lanes 0..3, the second in lanes 4..7.
inline Lanes WidenTwo(const std::uint32_t* pixels) {
  std::uint64_t two;
  std::memcpy(&two, pixels, sizeof two);
  return AsLanes(_mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(two)), _mm_setzero_si128()));
}

// One pixel in lanes 0..3 (lanes 4..7 are zero).
inline Lanes WidenOne(std::uint32_t pixel) {
  return AsLanes(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(pixel)), _mm_setzero_si128()));
}

// Lanes 0..3 back to a pixel; every lane must already be 0..255.
inline std::uint32_t NarrowOne(Lanes lanes) {
  return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(AsM128(lanes), AsM128(lanes))));
}

// Both pixels back; every lane must already be 0..255.
inline void NarrowTwo(Lanes lanes, std::uint32_t* pixels) {
  const auto two = static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_packus_epi16(AsM128(lanes), AsM128(lanes))));
  std::memcpy(pixels, &two, sizeof two);
}

#else

using PixelBytes = std::uint8_t __attribute__((vector_size(8)));

inline Lanes WidenTwo(const std::uint32_t* pixels) {
  PixelBytes bytes;
  std::memcpy(&bytes, pixels, sizeof bytes);
  return __builtin_convertvector(bytes, Lanes);
}

inline Lanes WidenOne(std::uint32_t pixel) {
  const std::uint32_t pair[2] = {pixel, 0};
  return WidenTwo(pair);
}

inline std::uint32_t NarrowOne(Lanes lanes) {
  const PixelBytes bytes = __builtin_convertvector(lanes, PixelBytes);
  std::uint32_t pixel;
  std::memcpy(&pixel, &bytes, sizeof pixel);
  return pixel;
}

inline void NarrowTwo(Lanes lanes, std::uint32_t* pixels) {
  const PixelBytes bytes = __builtin_convertvector(lanes, PixelBytes);
  std::memcpy(pixels, &bytes, sizeof bytes);
}

#endif

inline Lanes Splat(unsigned value) { return Lanes{} + static_cast<std::uint16_t>(value); }

// Lanes 0..3 hold `low` and lanes 4..7 hold `high`.
inline Lanes SplatHalves(unsigned low, unsigned high) {
  const auto l = static_cast<std::uint16_t>(low), h = static_cast<std::uint16_t>(high);
  return Lanes{l, l, l, l, h, h, h, h};
}

// The two pixels of a vector swapped.
inline Lanes SwapHalves(Lanes lanes) { return __builtin_shufflevector(lanes, lanes, 4, 5, 6, 7, 0, 1, 2, 3); }

// (a * (256 - f) + b * f) / 256, rounded, lane by lane; a, b 0..255, f 0..256.
inline Lanes Lerp(Lanes a, Lanes b, unsigned f) {
  return (a * Splat(256 - f) + b * Splat(f) + 128) >> 8;
}

}  // namespace platform::raster
