// Pixels widened to 16-bit lanes for the rasterizer's arithmetic: one vector
// holds two pixels, each as four lanes in memory order (blue, green, red,
// alpha of 0xAARRGGBB). Uses the compiler's generic vector types, so the same
// code becomes SSE2 on x86-64 and NEON on ARM; only the conversions between
// bytes and lanes have an x86-64 form of their own. No blending rules live here.
//
// Hot loops also come in a form four pixels wide (WideLanes), built for AVX2,
// and one eight pixels wide (WiderLanes), built for AVX-512, each taken at
// run time where the processor has it (WideLanesInUse, WiderLanesInUse). All
// widths do the same arithmetic lane by lane, so they give the same pixels.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace platform::raster {

using Lanes = std::uint16_t __attribute__((vector_size(16)));
using WideLanes = std::uint16_t __attribute__((vector_size(32)));
using WiderLanes = std::uint16_t __attribute__((vector_size(64)));
using FourPixels = std::uint32_t __attribute__((vector_size(16)));        // packed, as in memory
using EightPixels = std::uint32_t __attribute__((vector_size(32)));       // packed, as in memory
using TwoCoordinates = std::uint64_t __attribute__((vector_size(16)));    // 32.32 fixed point
using FourCoordinates = std::uint64_t __attribute__((vector_size(32)));   // 32.32 fixed point
using EightCoordinates = std::uint64_t __attribute__((vector_size(64)));  // 32.32 fixed point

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

// Both pixels back; every lane must already be 0..255.
inline void NarrowTwo(Lanes lanes, std::uint32_t* pixels) {
  const auto two = static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_packus_epi16(AsM128(lanes), AsM128(lanes))));
  std::memcpy(pixels, &two, sizeof two);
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

using PixelBytes = std::uint8_t __attribute__((vector_size(8)));

inline Lanes Widen(std::uint64_t two) {
  PixelBytes bytes;
  std::memcpy(&bytes, &two, sizeof bytes);
  return __builtin_convertvector(bytes, Lanes);
}

inline Lanes WidenOne(std::uint32_t pixel) { return Widen(pixel); }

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

// Bits 24..31 of two 32.32 fixed-point coordinates (their fractions in
// 1/256), the first in lanes 0..3, the second in lanes 4..7.
inline Lanes FractionLanes(TwoCoordinates at) {
  const Lanes bits = reinterpret_cast<Lanes>((at >> 24) & 255);
  return __builtin_shufflevector(bits, bits, 0, 0, 0, 0, 4, 4, 4, 4);
}

inline Lanes Splat(unsigned value) { return Lanes{} + static_cast<std::uint16_t>(value); }

// Lanes 0..3 hold `low` and lanes 4..7 hold `high`.
inline Lanes SplatHalves(unsigned low, unsigned high) {
  const auto l = static_cast<std::uint16_t>(low), h = static_cast<std::uint16_t>(high);
  return Lanes{l, l, l, l, h, h, h, h};
}

// ---- Any width: V is Lanes (two pixels), WideLanes (four) or WiderLanes
// (eight). Code on the wider ones only runs inlined into functions built for
// AVX2 or AVX-512 (see raster_image_aligned.cpp), so no 256-bit or 512-bit
// vector ever crosses a call (see platform/CMakeLists.txt on -Wno-psabi).

// (a * (256 - f) + b * f) / 256, rounded, lane by lane, for a, b 0..255 and
// weights f 0..256. Computed as (a * 256 + (b - a) * f) / 256 with one
// multiplication: the lanes wrap in between, but the sum lies in 0..65280,
// so it comes out exact.
template <typename V>
inline V Lerp(V a, V b, V f) {
  return ((a << 8) + (b - a) * f + 128) >> 8;
}

template <typename V>
inline constexpr int kPixelsIn = static_cast<int>(sizeof(V) / 8);

template <typename V>
inline V SplatAs(unsigned value) {
  return V{} + static_cast<std::uint16_t>(value);
}

// A two-pixel pattern repeated across the vector.
inline Lanes Spread(Lanes two, Lanes) { return two; }
inline WideLanes Spread(Lanes two, WideLanes) {
  return __builtin_shufflevector(two, two, 0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7);
}
inline WiderLanes Spread(Lanes two, WiderLanes) {  // by way of four pixels: GCC builds this one shuffle better
  const WideLanes four = Spread(two, WideLanes{});
  return __builtin_shufflevector(four, four, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0, 1, 2, 3, 4, 5, 6,
                                 7, 8, 9, 10, 11, 12, 13, 14, 15);
}
template <typename V>
inline V SpreadAs(Lanes two) {
  return Spread(two, V{});
}

// Each pixel's alpha lane in all four of its lanes.
inline Lanes AlphaOfEach(Lanes v) { return __builtin_shufflevector(v, v, 3, 3, 3, 3, 7, 7, 7, 7); }
inline WideLanes AlphaOfEach(WideLanes v) {
  return __builtin_shufflevector(v, v, 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15);
}
inline WiderLanes AlphaOfEach(WiderLanes v) {
  return __builtin_shufflevector(v, v, 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15, 19, 19, 19, 19, 23, 23,
                                 23, 23, 27, 27, 27, 27, 31, 31, 31, 31);
}

// The pixels from memory, widened, and back.
inline Lanes LoadAs(const std::uint32_t* pixels, Lanes) { return WidenTwo(pixels); }
inline void Store(Lanes lanes, std::uint32_t* pixels) { NarrowTwo(lanes, pixels); }
using SixteenBytes = std::uint8_t __attribute__((vector_size(16)));
using ThirtyTwoBytes = std::uint8_t __attribute__((vector_size(32)));
// The wider ones by way of their bytes, `Bytes` holding as many as V has lanes.
template <typename V, typename Bytes>
inline V LoadBytesAs(const std::uint32_t* pixels) {
  Bytes bytes;
  std::memcpy(&bytes, pixels, sizeof bytes);
  return __builtin_convertvector(bytes, V);
}
template <typename Bytes, typename V>
inline void StoreAsBytes(V lanes, std::uint32_t* pixels) {  // every lane must already be 0..255
  const Bytes bytes = __builtin_convertvector(lanes, Bytes);
  std::memcpy(pixels, &bytes, sizeof bytes);
}
inline WideLanes LoadAs(const std::uint32_t* pixels, WideLanes) { return LoadBytesAs<WideLanes, SixteenBytes>(pixels); }
inline void Store(WideLanes lanes, std::uint32_t* pixels) { StoreAsBytes<SixteenBytes>(lanes, pixels); }
// Eight pixels' bytes widened. GCC widens 32 bytes in five steps where
// AVX-512 has one.
#if defined(__x86_64__)
[[gnu::target("avx512bw")]] inline WiderLanes Widen(ThirtyTwoBytes bytes) {
  return reinterpret_cast<WiderLanes>(_mm512_cvtepu8_epi16(reinterpret_cast<__m256i>(bytes)));
}
#else
inline WiderLanes Widen(ThirtyTwoBytes bytes) { return __builtin_convertvector(bytes, WiderLanes); }
#endif
inline WiderLanes LoadAs(const std::uint32_t* pixels, WiderLanes) {
  ThirtyTwoBytes bytes;
  std::memcpy(&bytes, pixels, sizeof bytes);
  return Widen(bytes);
}
inline void Store(WiderLanes lanes, std::uint32_t* pixels) { StoreAsBytes<ThirtyTwoBytes>(lanes, pixels); }
// The first `count` of four or of eight pixels, and back: nothing past them
// is read or written, so the last pixels of a row take one step.
#if defined(__x86_64__)
// The bytes of V's pixels, and of the first `count` pixels as a mask.
SixteenBytes BytesOf(WideLanes);
ThirtyTwoBytes BytesOf(WiderLanes);
inline __mmask64 FirstPixels(int count) { return ~std::uint64_t{0} >> (64 - 4 * count); }
inline WideLanes Widen(SixteenBytes bytes) { return __builtin_convertvector(bytes, WideLanes); }

template <typename V>
[[gnu::target("avx512bw")]] inline V LoadFirst(const std::uint32_t* pixels, int count, V) {
  const __m512i loaded = _mm512_maskz_loadu_epi8(FirstPixels(count), pixels);
  decltype(BytesOf(V{})) bytes;
  std::memcpy(&bytes, &loaded, sizeof bytes);
  return Widen(bytes);
}
// Bytes in the low end of a 512-bit vector, the rest a copy of them (the
// generic shuffle keeps the value in a register; GCC 12 warns of the
// intrinsics that leave the rest undefined).
[[gnu::target("avx512bw")]] inline __m512i Padded(ThirtyTwoBytes bytes) {
  return reinterpret_cast<__m512i>(
      __builtin_shufflevector(bytes, bytes, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                              21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13,
                              14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31));
}
[[gnu::target("avx512bw")]] inline __m512i Padded(SixteenBytes bytes) {
  return Padded(__builtin_shufflevector(bytes, bytes, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0, 1, 2, 3,
                                        4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15));
}
template <typename V>
[[gnu::target("avx512bw")]] inline void StoreFirst(V lanes, std::uint32_t* pixels, int count) {
  _mm512_mask_storeu_epi8(pixels, FirstPixels(count), Padded(__builtin_convertvector(lanes, decltype(BytesOf(V{})))));
}
#else
template <typename V>
inline V LoadFirst(const std::uint32_t* pixels, int count, V) {
  std::uint32_t some[kPixelsIn<V>] = {};
  std::memcpy(some, pixels, sizeof *pixels * static_cast<std::size_t>(count));
  return LoadAs(some, V{});
}
template <typename V>
inline void StoreFirst(V lanes, std::uint32_t* pixels, int count) {
  std::uint32_t some[kPixelsIn<V>];
  Store(lanes, some);
  std::memcpy(pixels, some, sizeof *pixels * static_cast<std::size_t>(count));
}
#endif
template <typename V>
inline V LoadAs(const std::uint32_t* pixels) {
  return LoadAs(pixels, V{});
}

// The pixels of `first` from the second on, then the first pixel of `next`:
// the vector one pixel further along.
inline Lanes OnePixelOn(Lanes first, Lanes next) {
  return __builtin_shufflevector(first, next, 4, 5, 6, 7, 8, 9, 10, 11);
}
inline WideLanes OnePixelOn(WideLanes first, WideLanes next) {
  return __builtin_shufflevector(first, next, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19);
}
inline WiderLanes OnePixelOn(WiderLanes first, WiderLanes next) {
  return __builtin_shufflevector(first, next, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
                                 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35);
}

// Four pixels' fractions of their coordinates (as FractionLanes), each in
// its pixel's four lanes.
inline WideLanes FractionLanes(FourCoordinates at) {
  const WideLanes bits = reinterpret_cast<WideLanes>((at >> 24) & 255);
  return __builtin_shufflevector(bits, bits, 0, 0, 0, 0, 4, 4, 4, 4, 8, 8, 8, 8, 12, 12, 12, 12);
}
inline WiderLanes FractionLanes(EightCoordinates at) {
  const WiderLanes bits = reinterpret_cast<WiderLanes>((at >> 24) & 255);
  return __builtin_shufflevector(bits, bits, 0, 0, 0, 0, 4, 4, 4, 4, 8, 8, 8, 8, 12, 12, 12, 12, 16, 16, 16, 16, 20, 20,
                                 20, 20, 24, 24, 24, 24, 28, 28, 28, 28);
}

// Whether the four-pixel form runs (AVX2 on this processor), and the
// eight-pixel form (AVX-512 with byte and word lanes). Tests turn them off
// to hold the narrower forms to the same pixels.
inline bool& WideLanesInUse() {
#if defined(__x86_64__)
  static bool in_use = __builtin_cpu_supports("avx2");
#else
  static bool in_use = false;
#endif
  return in_use;
}
inline bool& WiderLanesInUse() {
#if defined(__x86_64__)
  static bool in_use = __builtin_cpu_supports("avx512bw");
#else
  static bool in_use = false;
#endif
  return in_use;
}

// Marks the four-pixel (eight-pixel) form of a way: built for AVX2
// (AVX-512), with everything it calls inlined into it.
#if defined(__x86_64__)
#define KELVARION_FOUR_PIXELS [[gnu::target("avx2"), gnu::flatten]]
#define KELVARION_EIGHT_PIXELS [[gnu::target("avx512bw"), gnu::flatten]]
#else
#define KELVARION_FOUR_PIXELS
#define KELVARION_EIGHT_PIXELS
#endif

// Calls the widest form of a way that runs here.
template <typename Way, typename... Args>
inline void AtAnyWidth(Way eight_pixels, Way four_pixels, Way two_pixels, Args&&... args) {
  (WiderLanesInUse() ? eight_pixels : WideLanesInUse() ? four_pixels : two_pixels)(std::forward<Args>(args)...);
}

}  // namespace platform::raster
