// Builds a picture's solid mask on first use.
#include "platform/collide_mask.h"

#include "platform/image_caches.h"

namespace platform {
namespace {

constexpr unsigned kSolidAlpha = 128;

// Whole words for the row plus a spare clear word, so Bits64 may always read
// the word after the one it starts in.
int WordsPerRow(int width) { return (width + 63) / 64 + 1; }

void Build(const TImage& image, std::vector<std::uint64_t>& mask) {
  const int per_row = WordsPerRow(image.width);
  mask.assign(static_cast<std::size_t>(per_row) * image.height, 0);
  for (int y = 0; y < image.height; ++y) {
    std::uint64_t* row = mask.data() + static_cast<std::size_t>(y) * per_row;
    for (int x = 0; x < image.width; ++x) {
      if (AlphaOf(image.At(x, y)) >= kSolidAlpha) row[x >> 6] |= std::uint64_t{1} << (x & 63);
    }
  }
}

}  // namespace

SolidMask::SolidMask(const TImage& image) : words_per_row_(WordsPerRow(image.width)) {
  std::vector<std::uint64_t>& mask = CachesOf(image).solid_mask;
  if (mask.empty()) Build(image, mask);
  words_ = mask.data();
}

}  // namespace platform
