// A picture's solid mask: one bit per texel, set where alpha >= 128, rows of
// 64-bit words, built once per picture and kept in the picture's caches (image_caches.h).
// Reads only; knows nothing of screen placement.
#pragma once

#include <cstdint>

#include "platform/image.h"

namespace platform {

class SolidMask {
 public:
  // The picture's mask, built on first use.
  explicit SolidMask(const TImage& image);

  bool Solid(int x, int y) const { return (Row(y)[x >> 6] >> (x & 63)) & 1u; }

  // 64 texels of row y starting at column x (bit 0 is column x); columns past
  // the right edge read as clear. Requires 0 <= x < width.
  std::uint64_t Bits64(int x, int y) const {
    const std::uint64_t* row = Row(y);
    const int word = x >> 6, shift = x & 63;
    const std::uint64_t low = row[word] >> shift;
    return shift == 0 ? low : low | (row[word + 1] << (64 - shift));
  }

 private:
  const std::uint64_t* Row(int y) const { return words_ + static_cast<std::size_t>(y) * words_per_row_; }
  const std::uint64_t* words_;
  int words_per_row_;
};

}  // namespace platform
