// The picture being drawn: 8-bit straight-alpha RGBA texels, row by row from
// the top. Only holds texels; drawing lives in shapes.h, encoding in png_writer.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace picture_generator {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
};

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};

struct Canvas {
  Canvas(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}

  std::uint8_t* Texel(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
  const std::uint8_t* Row(int y) const { return &rgba[static_cast<std::size_t>(y) * width * 4]; }

  void Set(int x, int y, Rgb colour, std::uint8_t alpha) {
    std::uint8_t* t = Texel(x, y);
    t[0] = colour.r;
    t[1] = colour.g;
    t[2] = colour.b;
    t[3] = alpha;
  }

  int width;
  int height;
  std::vector<std::uint8_t> rgba;
};

}  // namespace picture_generator
