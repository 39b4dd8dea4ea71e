// How sampled colours land on frame-buffer pixels: the drawing state's tint,
// opacity and blend mode, in 16-bit fixed point, as many pixels at a time as
// the lanes hold (two, four or eight). Samples are straight-alpha lanes
// (raster_lanes.h); where they come from is not this file's concern.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/draw_state.h"
#include "platform/raster_lanes.h"

namespace platform::raster {

enum class BlendKind { kMask, kAlpha, kAdditive };

// The drawing state turned into integer factors, once per draw. Drawing
// loops keep their own copy: the compiler then knows that no pixel store
// changes it and keeps the factors in registers.
//
// A sample with alpha a (0..255) covers a pixel with the weight
// w = a * opacity * 256/255, 0..256 (256 replaces the pixel); its colour is
// the sample's times tint / 256.
struct Ink {
  BlendKind kind = BlendKind::kAlpha;
  Lanes tint{};           // colour * 256/255 (0..256) per colour lane, both halves; alpha lanes 0
  Lanes opacity{};        // alpha * 65536/255, at most 256, in every lane (unused when full)
  Lanes threshold{};      // alpha-tested: the least sample alpha that passes, in every lane
  bool white = false;     // colour 255, 255, 255: samples keep their colour
  bool full = false;      // alpha 1 (to within 1/512): the weight is the sample's alpha alone
  bool invisible = true;  // no pixel can change: skip the whole draw
  // Packed texels below this have too little alpha to change a pixel, and so
  // does any sample filtered from such texels alone.
  std::uint32_t unseen_below = 0xffffffffu;

  // Blend modes other than 1 (alpha-tested) and 4 (additive) blend like 3.
  static Ink From(const DrawState& state) {
    Ink ink;
    ink.kind = state.blend == kBlendMask       ? BlendKind::kMask
               : state.blend == kBlendAdditive ? BlendKind::kAdditive
                                               : BlendKind::kAlpha;
    const double alpha = static_cast<double>(state.alpha);
    if (!(alpha > 0)) return ink;  // also NaN
    const double opacity = alpha < 1 ? alpha : 1.0;
    const auto factor = [](int channel) {
      const int c = channel < 0 ? 0 : channel > 255 ? 255 : channel;
      return static_cast<std::uint16_t>((c * 256 + 127) / 255);
    };
    const std::uint16_t b = factor(state.blue), g = factor(state.green), r = factor(state.red);
    ink.tint = Lanes{b, g, r, 0, b, g, r, 0};
    const long scaled = std::lround(opacity * (65536.0 / 255.0));  // 0..257
    ink.opacity = Splat(static_cast<unsigned>(std::min(scaled, 256L)));
    ink.white = b == 256 && g == 256 && r == 256;
    ink.full = scaled >= 257;
    // Texel alpha a passes the test when a / 255 * alpha >= 1/2; a * alpha is
    // exact in double, so this is the exact least such a (256: none).
    double passing = std::ceil(127.5 / opacity);
    if (passing > 0 && (passing - 1) * opacity >= 127.5) passing -= 1;
    const unsigned threshold = passing < 256 ? static_cast<unsigned>(passing) : 256;
    ink.threshold = Splat(threshold);
    ink.invisible = ink.kind == BlendKind::kMask ? threshold > 255 : scaled == 0;
    if (ink.invisible) return ink;
    // The least alpha of non-zero weight, or that passes the alpha test.
    const unsigned least = ink.kind == BlendKind::kMask ? threshold
                           : ink.full                   ? 1u
                                                        : static_cast<unsigned>((128 + scaled - 1) / scaled);
    ink.unseen_below = std::min(least, 255u) << 24;
    return ink;
  }

  // Whether a sample of full alpha replaces the pixel with its own colour.
  bool Replaces() const { return white && kind != BlendKind::kAdditive && (full || kind == BlendKind::kMask); }

  // The sample's colour tinted, lanes 0..255 (the alpha lanes become 0
  // unless the ink is white).
  template <typename V>
  V Tinted(V samples) const {
    return white ? samples : (samples * SpreadAs<V>(tint) + 128) >> 8;
  }

  // The weight of each sample, in all four lanes of its pixel.
  template <typename V>
  V Weights(V samples) const {
    const V a = AlphaOfEach(samples);
    return full ? a + (a >> 7) : (a * SpreadAs<V>(opacity) + 128) >> 8;  // the first is a * 256/255, rounded
  }
};

inline const Lanes kAlphaLanes = Lanes{0, 0, 0, 255, 0, 0, 0, 255};

// Pixels after blending samples over them (as many as V holds); every alpha
// lane 255.
template <BlendKind kKind, typename V>
inline V Blend(V samples, V pixels, const Ink& ink) {
  const V src = ink.Tinted(samples);
  const V opaque = SpreadAs<V>(kAlphaLanes);
  if constexpr (kKind == BlendKind::kMask) {
    return (AlphaOfEach(samples) >= SpreadAs<V>(ink.threshold) ? src : pixels) | opaque;
  } else if constexpr (kKind == BlendKind::kAlpha) {
    return Lerp(pixels, src, ink.Weights(samples)) | opaque;
  } else {
    const V sum = pixels + ((src * ink.Weights(samples) + 128) >> 8);
    return (sum > 255 ? Splat<V>(255) : sum) | opaque;
  }
}

// Blends samples into as many neighbouring pixels as V holds.
template <BlendKind kKind, typename V>
inline void BlendInto(std::uint32_t* pixels, V samples, const Ink& ink) {
  Store(Blend<kKind>(samples, LoadAs<V>(pixels), ink), pixels);
}

// Blends the first `count` of the samples (four or eight) into as many pixels.
template <BlendKind kKind, typename V>
inline void BlendIntoFirst(std::uint32_t* pixels, int count, V samples, const Ink& ink) {
  StoreFirst(Blend<kKind>(samples, LoadFirst<V>(pixels, count), ink), pixels, count);
}

// Blends one sample (lanes 0..3) into one pixel.
template <BlendKind kKind>
inline void BlendOne(std::uint32_t& pixel, Lanes sample, const Ink& ink) {
  pixel = NarrowOne(Blend<kKind>(sample, WidenOne(pixel), ink));
}

// Blends one sample (the same in lanes 0..3 and 4..7) into a run of pixels,
// as many at a time as V holds: text spans, lines, and runs of a magnified
// picture that do not change.
template <BlendKind kKind, typename V = Lanes>
inline void FillSpan(std::uint32_t* pixels, int count, Lanes sample, const Ink& ink) {
  AlongRow<V>(
      0, count, [&]<typename W>(int i, W, int) { BlendInto<kKind>(pixels + i, SpreadAs<W>(sample), ink); },
      [&](int i) { BlendOne<kKind>(pixels[i], sample, ink); });
}

// The sample of a fully covering texel of the ink's own colour.
inline Lanes Solid() { return Splat(255); }

}  // namespace platform::raster
