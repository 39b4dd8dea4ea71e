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

// No chunk but image data may be longer than this: a file with a longer one
// is refused as corrupt before libpng reads it.
inline constexpr std::size_t kMaxChunkBytes = std::size_t{4} << 20;

// The longest file any picture we accept could need: the largest picture at
// 16 bits per channel with a filter byte per row, stored without
// compression, plus a sixty-fourth for block and chunk framing and 1 MiB for
// the header and ancillary chunks. Longer files are refused from their size.
inline constexpr std::size_t kMaxPngFileBytes =
    std::size_t{kMaxPictureSide} * (1 + std::size_t{kMaxPictureSide} * 8) * 65 / 64 + (std::size_t{1} << 20);

struct DecodedPng {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> texels;  // 0xAARRGGBB, straight alpha
};

// Any PNG colour type and bit depth becomes 8-bit RGBA. On failure returns
// false and a short reason ("not a PNG file", "truncated PNG data", "out of
// memory", ...); out of memory is a reason like any other, never an exception.
// At most the texels of the picture plus a little is allocated.
bool DecodePng(const void* data, std::size_t size, DecodedPng& out, std::string& reason);

// 8-bit RGBA, not interlaced. `texels` are 0xAARRGGBB.
std::vector<std::uint8_t> EncodePng(const std::uint32_t* texels, int width, int height);

}  // namespace platform
