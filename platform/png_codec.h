// PNG to texels and back, through libpng. The only file that sees libpng is
// png_codec.cpp.
#pragma once

#include <algorithm>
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

// Bits per pixel as a PNG stores them, for a valid pair of bit depth and
// colour type (0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA); 0 for
// any other pair.
constexpr unsigned StoredBitsPerPixel(unsigned depth, unsigned colour_type) {
  const bool low = depth == 1 || depth == 2 || depth == 4;
  const bool whole = depth == 8 || depth == 16;
  switch (colour_type) {
    case 0:
      return low || whole ? depth : 0;
    case 3:
      return low || depth == 8 ? depth : 0;
    case 4:
      return whole ? 2 * depth : 0;
    case 2:
      return whole ? 3 * depth : 0;
    case 6:
      return whole ? 4 * depth : 0;
    default:
      return 0;
  }
}

// The 32-bit number stored most significant byte first at `p`, as every
// length and size in a PNG is.
constexpr std::uint32_t BigEndian32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// A chunk type is four ASCII letters; libpng refuses anything else.
constexpr bool ChunkTypeValid(const std::uint8_t* type) {
  return std::all_of(type, type + 4, [](std::uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

// The data of a header chunk (IHDR): the size of the picture and how its
// pixels are stored.
inline constexpr std::size_t kHeaderDataSize = 13;

struct PngHeader {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint8_t bit_depth = 0;
  std::uint8_t colour_type = 0;
  std::uint8_t interlace = 0;

  // StoredBitsPerPixel of the depth and colour type: 0 for a pair libpng refuses.
  constexpr unsigned BitsPerPixel() const { return StoredBitsPerPixel(bit_depth, colour_type); }
};

// The header chunk's data at `data`, of which the first `available` bytes
// are there; bytes past them read as 0, so a header cut short still gives
// the fields it holds.
constexpr PngHeader ParsePngHeader(const std::uint8_t* data, std::size_t available = kHeaderDataSize) {
  std::uint8_t d[kHeaderDataSize] = {};
  std::copy_n(data, std::min(available, kHeaderDataSize), d);
  return {BigEndian32(d), BigEndian32(d + 4), d[8], d[9], d[12]};
}

// The filtered rows a picture's image data inflates to: a filter byte and
// the packed pixels of every row, for an interlaced picture of every row of
// each of its seven passes.
constexpr std::uint64_t FilteredImageBytes(std::uint64_t width, std::uint64_t height, unsigned bits_per_pixel,
                                           bool interlaced) {
  auto rows = [&](std::uint64_t columns, std::uint64_t lines) {
    return columns == 0 ? 0 : lines * (1 + (columns * bits_per_pixel + 7) / 8);
  };
  if (!interlaced) return rows(width, height);
  constexpr unsigned kPasses[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                      {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};  // x0, y0, dx, dy
  std::uint64_t total = 0;
  for (const auto& p : kPasses) {
    const std::uint64_t columns = width > p[0] ? (width - p[0] + p[2] - 1) / p[2] : 0;
    const std::uint64_t lines = height > p[1] ? (height - p[1] + p[3] - 1) / p[3] : 0;
    total += rows(columns, lines);
  }
  return total;
}

// What all chunks but the header, the image data and the end may take
// together in a file: the palette, its transparency and every ancillary
// chunk, each of them at most kMaxChunkBytes.
inline constexpr std::uint64_t kMaxOtherChunksBytes = 2 * std::uint64_t{kMaxChunkBytes};

// Image data chunks no shorter than this but for the last: libpng writes
// 8 KiB ones, other encoders longer ones or a single one.
inline constexpr std::uint64_t kShortestImageDataChunk = 1024;

// The most a file holding a picture with this header can take: signature,
// header, image data, kMaxOtherChunksBytes of other chunks, end. The image
// data is a zlib stream of the filtered rows at its worst: zlib's deflate
// stores what does not compress, at most n + n/4096 + n/16384 + n/2^25 + 13
// bytes for n, and encoders that only know the fixed Huffman codes spend at
// most nine bits a byte, so n + n/8 + 64 holds either; every kShortest-
// ImageDataChunk bytes of it add a chunk's 12 bytes of length, type and CRC.
constexpr std::uint64_t MaxPngBytes(std::uint64_t width, std::uint64_t height, unsigned bits_per_pixel,
                                    bool interlaced) {
  const std::uint64_t filtered = FilteredImageBytes(width, height, bits_per_pixel, interlaced);
  const std::uint64_t stream = filtered + filtered / 8 + 64;
  const std::uint64_t image_data = stream + 12 * (stream / kShortestImageDataChunk + 1);
  return 8 + (12 + 13) + image_data + kMaxOtherChunksBytes + 12;
}

// The longest file any picture we accept could need: the largest picture,
// interlaced, at 16 bits per channel RGBA (about 620 MB). Longer files are
// refused from their size.
inline constexpr std::uint64_t kMaxPngFileBytes = MaxPngBytes(kMaxPictureSide, kMaxPictureSide, 64, true);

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
