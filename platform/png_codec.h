// PNG to texels and back, through libpng. The only file that sees libpng is
// png_codec.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Pictures larger than this on either side are refused before any texel
// memory is allocated: no screen needs them and a forged header must not
// make us allocate gigabytes.
inline constexpr int kMaxPictureSide = 8192;

struct DecodedPng {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> texels;  // 0xAARRGGBB, straight alpha
};

// Any PNG colour type and bit depth becomes 8-bit RGBA. On failure returns
// false and a short reason ("not a PNG file", "truncated", ...).
bool DecodePng(const void* data, std::size_t size, DecodedPng& out, std::string& reason);

// 8-bit RGBA, not interlaced. `texels` are 0xAARRGGBB.
std::vector<std::uint8_t> EncodePng(const std::uint32_t* texels, int width, int height);

}  // namespace platform
