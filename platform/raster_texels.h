// A picture's texels prepared for drawing: a copy with a one-texel border
// that repeats the edge, so bilinear filtering with clamp-to-edge needs no
// clamping, and where the picture is transparent, so drawing can skip it.
// Made once per picture, on its first draw, and kept in the picture's caches (image_caches.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/image.h"

namespace platform {

struct RasterTexels {
  struct Run {
    int begin = 0;  // texel columns [begin, end) of one row hold every texel with alpha > 0
    int end = 0;
    bool opaque = false;  // every texel of the row has alpha 255
  };

  int width = 0;  // the picture's size
  int height = 0;
  int stride = 0;                     // width + 2
  std::vector<std::uint32_t> padded;  // (width + 2) x (height + 2); texel (x, y) at (x + 1, y + 1)
  std::vector<Run> rows;              // per picture row

  // Texel-space rectangle [reach_x0, reach_x1) x [reach_y0, reach_y1), in whole
  // texels, outside which every bilinear sample is fully transparent (one texel
  // of margin around the non-transparent texels). Empty for a clear picture.
  int reach_x0 = 0, reach_x1 = 0, reach_y0 = 0, reach_y1 = 0;

  // What the copy was made from, to notice a replaced texel vector.
  const std::uint32_t* source = nullptr;
  std::size_t source_size = 0;

  bool Clear() const { return reach_x0 >= reach_x1 || reach_y0 >= reach_y1; }
  // The padded texel at picture coordinates (x, y), x and y from -1 to width / height.
  const std::uint32_t* At(int x, int y) const {
    return padded.data() + static_cast<std::ptrdiff_t>(y + 1) * stride + (x + 1);
  }
};

// The prepared texels of `image` (whose texels must hold width * height values).
const RasterTexels& PreparedTexels(const TImage& image);

}  // namespace platform
