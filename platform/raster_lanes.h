// Pixels widened to 16-bit lanes for the rasterizer's arithmetic: one vector
// holds two pixels, each as four lanes in memory order (blue, green, red,
// alpha of 0xAARRGGBB). Uses the compiler's generic vector types, so the same
// code becomes SSE2 on x86-64 and NEON on ARM; only the conversions between
// bytes and lanes have an x86-64 form of their own. No blending rules live here.
//
// Hot loops also come in a form four pixels wide (WideLanes), built for AVX2,
// and one eight pixels wide (WiderLanes), built for AVX-512, each taken at
// run time where the processor has it (LaneWidths). All
// widths do the same arithmetic lane by lane, so they give the same pixels.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/lane_widths.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace platform::raster {

// kCount values of T in one vector (the attribute is kept only on a member
// typedef, not on an alias template).
template <typename T, int kCount>
struct Vector {
  typedef T Type __attribute__((vector_size(sizeof(T) * kCount)));
};
template <typename T, int kCount>
using VectorOf = typename Vector<T, kCount>::Type;

using Lanes = VectorOf<std::uint16_t, 8>;
using WideLanes = VectorOf<std::uint16_t, 16>;
using WiderLanes = VectorOf<std::uint16_t, 32>;

// How many pixels V holds, and the vectors that go with it: its pixels
// packed as in memory, their bytes, and one 32.32 fixed-point coordinate per
// pixel.
template <typename V>
inline constexpr int kPixelsIn = static_cast<int>(sizeof(V) / 8);
template <typename V>
using PixelsOf = VectorOf<std::uint32_t, kPixelsIn<V>>;
template <typename V>
using BytesOf = VectorOf<std::uint8_t, 4 * kPixelsIn<V>>;
template <typename V>
using CoordinatesOf = VectorOf<std::uint64_t, kPixelsIn<V>>;
using FourPixels = PixelsOf<WideLanes>;

static_assert(std::endian::native == std::endian::little, "pixels are taken apart byte by byte");

#if defined(__SSE2__)

// x86-64: the generic conversions below compile to several shuffles each.
inline __m128i AsM128(Lanes lanes) { return reinterpret_cast<__m128i>(lanes); }
inline Lanes AsLanes(__m128i v) { return reinterpret_cast<Lanes>(v); }

// Two pixels held in a 64-bit value (the first in its low half): the first
// in lanes 0..3, the second in lanes 4..7.
inline Lanes Widen(std::uint64_t two) {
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

// Four packed pixels: the first two widened, and the last two.
inline Lanes WidenLow(FourPixels four) {
  return AsLanes(_mm_unpacklo_epi8(reinterpret_cast<__m128i>(four), _mm_setzero_si128()));
}
inline Lanes WidenHigh(FourPixels four) {
  return AsLanes(_mm_unpackhi_epi8(reinterpret_cast<__m128i>(four), _mm_setzero_si128()));
}

// From the pixel pairs at a = (a0, a1) and b = (b0, b1): (a0, b0, a1, b1).
inline FourPixels Interleave(const std::uint32_t* a, const std::uint32_t* b) {
  const __m128i x = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(a));
  const __m128i y = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b));
  return reinterpret_cast<FourPixels>(_mm_unpacklo_epi32(x, y));
}

#else

inline Lanes Widen(std::uint64_t two) {
  BytesOf<Lanes> bytes;
  std::memcpy(&bytes, &two, sizeof bytes);
  return __builtin_convertvector(bytes, Lanes);
}

inline Lanes WidenOne(std::uint32_t pixel) { return Widen(pixel); }

inline std::uint32_t NarrowOne(Lanes lanes) {
  const BytesOf<Lanes> bytes = __builtin_convertvector(lanes, BytesOf<Lanes>);
  std::uint32_t pixel;
  std::memcpy(&pixel, &bytes, sizeof pixel);
  return pixel;
}

inline Lanes WidenLow(FourPixels four) {
  const std::uint64_t low = static_cast<std::uint64_t>(four[1]) << 32 | four[0];
  return Widen(low);
}
inline Lanes WidenHigh(FourPixels four) {
  const std::uint64_t high = static_cast<std::uint64_t>(four[3]) << 32 | four[2];
  return Widen(high);
}

inline FourPixels Interleave(const std::uint32_t* a, const std::uint32_t* b) {
  return FourPixels{a[0], b[0], a[1], b[1]};
}

#endif

// Two neighbouring pixels in memory.
inline std::uint64_t LoadTwo(const std::uint32_t* pixels) {
  std::uint64_t two;
  std::memcpy(&two, pixels, sizeof two);
  return two;
}
inline Lanes WidenTwo(const std::uint32_t* pixels) { return Widen(LoadTwo(pixels)); }

// Lanes 0..3 hold `low` and lanes 4..7 hold `high`.
inline Lanes SplatHalves(unsigned low, unsigned high) {
  const auto l = static_cast<std::uint16_t>(low), h = static_cast<std::uint16_t>(high);
  return Lanes{l, l, l, l, h, h, h, h};
}

// ---- Any width: V is Lanes (two pixels), WideLanes (four) or WiderLanes
// (eight). Code on the wider ones only runs inlined into functions built for
// AVX2 or AVX-512 (AtWidest below), so no 256-bit or 512-bit vector ever
// crosses a call (see platform/CMakeLists.txt on -Wno-psabi). Each helper is
// one template for every width; where the compiler builds one width worse,
// an overload for that width says why.

// (a * (256 - f) + b * f) / 256, rounded, lane by lane, for a, b 0..255 and
// weights f 0..256. Computed as (a * 256 + (b - a) * f) / 256 with one
// multiplication: the lanes wrap in between, but the sum lies in 0..65280,
// so it comes out exact.
template <typename V>
inline V Lerp(V a, V b, V f) {
  return ((a << 8) + (b - a) * f + 128) >> 8;
}

template <typename V = Lanes>
inline V Splat(unsigned value) {
  return V{} + static_cast<std::uint16_t>(value);
}

// kCount elements picked from a and b (b's numbered after a's): element i
// of the result is element Pick{}(i), Pick being a lambda of no captures.
template <int kCount, typename V, typename Pick>
inline auto Shuffled(V a, V b, Pick) {
  return [&]<int... kI>(std::integer_sequence<int, kI...>) { return __builtin_shufflevector(a, b, Pick{}(kI)...); }
  (std::make_integer_sequence<int, kCount>{});
}

// v repeated across Out (a power of two times its size), its size doubled
// a step at a time: GCC builds the widest of these shuffles better so.
template <typename Out, typename V>
inline Out Repeated(V v) {
  constexpr int kCount = static_cast<int>(sizeof(V) / sizeof v[0]);
  if constexpr (sizeof(Out) == sizeof(V)) {
    return v;
  } else {
    return Repeated<Out>(Shuffled<2 * kCount>(v, v, [](int i) { return i % kCount; }));
  }
}

// A two-pixel pattern repeated across V.
template <typename V>
inline V SpreadAs(Lanes two) {
  return Repeated<V>(two);
}

// Each pixel's alpha lane in all four of its lanes.
template <typename V>
inline V AlphaOfEach(V v) {
  return Shuffled<4 * kPixelsIn<V>>(v, v, [](int i) { return i / 4 * 4 + 3; });
}

// The pixels of `first` from the second on, then the first pixel of `next`:
// the vector one pixel further along.
template <typename V>
inline V OnePixelOn(V first, V next) {
  return Shuffled<4 * kPixelsIn<V>>(first, next, [](int i) { return i + 4; });
}

// Bits 24..31 of 32.32 fixed-point coordinates (their fractions in 1/256),
// each in the four lanes of its pixel.
template <typename Coordinates>
inline auto FractionLanes(Coordinates at) {
  using V = VectorOf<std::uint16_t, 4 * static_cast<int>(sizeof at / sizeof at[0])>;
  const V bits = reinterpret_cast<V>((at >> 24) & 255);
  return Shuffled<4 * kPixelsIn<V>>(bits, bits, [](int i) { return i / 4 * 4; });
}

// Bytes widened to lanes, and lanes (every one already 0..255) narrowed back.
template <typename Bytes>
inline auto Widen(Bytes bytes) {
  return __builtin_convertvector(bytes, VectorOf<std::uint16_t, sizeof bytes>);
}
template <typename V>
inline BytesOf<V> Narrow(V lanes) {
  return __builtin_convertvector(lanes, BytesOf<V>);
}
#if defined(__SSE2__)
// Two pixels: the generic conversions compile to several shuffles each.
inline Lanes Widen(BytesOf<Lanes> bytes) { return Widen(std::bit_cast<std::uint64_t>(bytes)); }
inline BytesOf<Lanes> Narrow(Lanes lanes) {
  return std::bit_cast<BytesOf<Lanes>>(_mm_cvtsi128_si64(_mm_packus_epi16(AsM128(lanes), AsM128(lanes))));
}
#endif
#if defined(__x86_64__)
// Eight pixels: GCC widens 32 bytes in five steps where AVX-512 has one.
[[gnu::target("avx512bw")]] inline WiderLanes Widen(BytesOf<WiderLanes> bytes) {
  return reinterpret_cast<WiderLanes>(_mm512_cvtepu8_epi16(reinterpret_cast<__m256i>(bytes)));
}
#endif

// The pixels from memory, widened, and back.
template <typename V>
inline V LoadAs(const std::uint32_t* pixels) {
  BytesOf<V> bytes;
  std::memcpy(&bytes, pixels, sizeof bytes);
  return Widen(bytes);
}
template <typename V>
inline void Store(V lanes, std::uint32_t* pixels) {
  const BytesOf<V> bytes = Narrow(lanes);
  std::memcpy(pixels, &bytes, sizeof bytes);
}

// The first `count` of four or of eight pixels, and back: nothing past them
// is read or written, so the last pixels of a row take one step.
#if defined(__x86_64__)
inline __mmask64 FirstPixels(int count) { return ~std::uint64_t{0} >> (64 - 4 * count); }
template <typename V>
[[gnu::target("avx512bw")]] inline V LoadFirst(const std::uint32_t* pixels, int count) {
  const __m512i loaded = _mm512_maskz_loadu_epi8(FirstPixels(count), pixels);
  BytesOf<V> bytes;
  std::memcpy(&bytes, &loaded, sizeof bytes);
  return Widen(bytes);
}
// The bytes are repeated across the 512-bit vector (the generic shuffle
// keeps the value in a register; GCC 12 warns of the intrinsics that leave
// the rest undefined).
template <typename V>
[[gnu::target("avx512bw")]] inline void StoreFirst(V lanes, std::uint32_t* pixels, int count) {
  const auto padded = reinterpret_cast<__m512i>(Repeated<VectorOf<std::uint8_t, 64>>(Narrow(lanes)));
  _mm512_mask_storeu_epi8(pixels, FirstPixels(count), padded);
}
#else
template <typename V>
inline V LoadFirst(const std::uint32_t* pixels, int count) {
  std::uint32_t some[kPixelsIn<V>] = {};
  std::memcpy(some, pixels, sizeof *pixels * static_cast<std::size_t>(count));
  return LoadAs<V>(some);
}
template <typename V>
inline void StoreFirst(V lanes, std::uint32_t* pixels, int count) {
  std::uint32_t some[kPixelsIn<V>];
  Store(lanes, some);
  std::memcpy(pixels, some, sizeof *pixels * static_cast<std::size_t>(count));
}
#endif

// How the last pixels of a row, fewer than one step, are drawn at eight
// pixels a step: one step of four where four are left, then single pixels;
// or one masked step of eight or of four (see LoadFirst), which pays where a
// sample costs much (turned pictures) and costs where it is cheap (a masked
// step made magnified pictures 13 % slower).
enum class RowEnd { kSingles, kMasked };

// Walks a row's pixels [i, end) at V's width: step(i, W{}, count) for each
// step of W's pixels (V's, or four at the end), `count` of them on the row
// (fewer than W holds only at a masked end), then one(i) for each pixel left.
template <typename V, RowEnd kEnd = RowEnd::kSingles, typename Step, typename One>
inline void AlongRow(int i, int end, Step step, One one) {
  constexpr int kStep = kPixelsIn<V>;
  for (; i + kStep <= end; i += kStep) step(i, V{}, kStep);
  if constexpr (kStep == 8 && kEnd == RowEnd::kMasked) {
    const int left = end - i;
    if (left > 4) {
      step(i, V{}, left);
    } else if (left > 0) {
      step(i, WideLanes{}, left);
    }
    return;
  } else if constexpr (kStep == 8) {
    if (i + 4 <= end) step(i, WideLanes{}, 4), i += 4;
  }
  for (; i < end; ++i) one(i);
}

// Calls way(V{}), a drawing way for any lanes V, at the widest lanes that
// `lanes` lets run. The four-pixel (eight-pixel) form is built for AVX2 (AVX-512)
// with everything it calls inlined into it, so its vectors never cross a call.
#if defined(__x86_64__)
template <typename Way>
[[gnu::target("avx2"), gnu::flatten]] void AtFourPixels(const Way& way) {
  way(WideLanes{});
}
template <typename Way>
[[gnu::target("avx512bw"), gnu::flatten]] void AtEightPixels(const Way& way) {
  way(WiderLanes{});
}
#endif
template <typename Way>
void AtWidest(const LaneWidths& lanes, const Way& way) {
#if defined(__x86_64__)
  if (lanes.wider) return AtEightPixels(way);
  if (lanes.wide) return AtFourPixels(way);
#endif
  way(Lanes{});
}

}  // namespace platform::raster
