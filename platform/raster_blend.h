// How sampled colours land on frame-buffer pixels: the drawing state's tint,
// opacity and blend mode, in 16-bit fixed point, two pixels at a time.
// Samples are straight-alpha lanes (raster_lanes.h); where they come from is
// not this file's concern.
#pragma once

#include <cmath>
#include <cstdint>

#include "draw_state.h"
#include "raster_lanes.h"

namespace platform::raster {

enum class BlendKind { kMask, kAlpha, kAdditive };

// The drawing state turned into integer factors, once per draw. Drawing
// loops keep their own copy: the compiler then knows that no pixel store
// changes it and keeps the factors in registers.
//
// A sample with alpha a (0..255) covers a pixel with the weight
// w = a * 256/255 * opacity / 256, 0..256 (256 replaces the pixel); its
// colour is the sample's times tint / 256.
struct Ink {
  BlendKind kind = BlendKind::kAlpha;
  Lanes tint{};              // colour * 256/255 (0..256) per colour lane, both halves; alpha lanes 0
  Lanes fade{};              // 256 - round(alpha * 256) in every lane: what the weight loses to the opacity
  Lanes threshold{};         // alpha-tested: the least sample alpha that passes, in every lane
  bool invisible = true;     // no pixel can change: skip the whole draw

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
    const long scaled = std::lround(opacity * 256);
    ink.fade = Splat(static_cast<unsigned>(256 - scaled));
    // Texel alpha a passes the test when a / 255 * alpha >= 1/2; a * alpha is
    // exact in double, so this is the exact least such a (256: none).
    double least = std::ceil(127.5 / opacity);
    if (least > 0 && (least - 1) * opacity >= 127.5) least -= 1;
    const unsigned threshold = least < 256 ? static_cast<unsigned>(least) : 256;
    ink.threshold = Splat(threshold);
    ink.invisible = ink.kind == BlendKind::kMask ? threshold > 255 : scaled == 0;
    return ink;
  }

  // The sample's colour tinted, lanes 0..255.
  Lanes Tinted(Lanes samples) const { return (samples * tint + 128) >> 8; }

  // The weight of each sample, in all four lanes of its pixel.
  Lanes Weights(Lanes samples) const {
    const Lanes a = __builtin_shufflevector(samples, samples, 3, 3, 3, 3, 7, 7, 7, 7);
    const Lanes w = a + (a >> 7);                 // a * 256/255, rounded
    return w - ((w * fade + 128) >> 8);    // times the opacity
  }
};

inline const Lanes kAlphaLanes = Lanes{0, 0, 0, 255, 0, 0, 0, 255};

// Two pixels after blending two samples over them; both alpha lanes 255.
template <BlendKind kKind>
inline Lanes Blend(Lanes samples, Lanes pixels, const Ink& ink) {
  const Lanes src = ink.Tinted(samples);
  if constexpr (kKind == BlendKind::kMask) {
    const Lanes a = __builtin_shufflevector(samples, samples, 3, 3, 3, 3, 7, 7, 7, 7);
    return (a >= ink.threshold ? src : pixels) | kAlphaLanes;
  } else if constexpr (kKind == BlendKind::kAlpha) {
    const Lanes w = ink.Weights(samples);
    return ((src * w + pixels * (Splat(256) - w) + 128) >> 8) | kAlphaLanes;
  } else {
    const Lanes sum = pixels + ((src * ink.Weights(samples) + 128) >> 8);
    return (sum > 255 ? Splat(255) : sum) | kAlphaLanes;
  }
}

// Blends two samples into two neighbouring pixels.
template <BlendKind kKind>
inline void BlendTwo(std::uint32_t* pixels, Lanes samples, const Ink& ink) {
  NarrowTwo(Blend<kKind>(samples, WidenTwo(pixels), ink), pixels);
}

// Blends one sample (lanes 0..3) into one pixel.
template <BlendKind kKind>
inline void BlendOne(std::uint32_t& pixel, Lanes sample, const Ink& ink) {
  pixel = NarrowOne(Blend<kKind>(sample, WidenOne(pixel), ink));
}

// Blends one fully covering colour (sample alpha 255) into a run of pixels:
// text spans and lines.
template <BlendKind kKind>
inline void FillSpan(std::uint32_t* pixels, int count, const Ink& ink) {
  const Lanes white = Splat(255);
  int i = 0;
  for (; i + 2 <= count; i += 2) BlendTwo<kKind>(pixels + i, white, ink);
  if (i < count) BlendOne<kKind>(pixels[i], white, ink);
}

}  // namespace platform::raster
