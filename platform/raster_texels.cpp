// Building the prepared copy of a picture's texels (see raster_texels.h).
#include "platform/raster_texels.h"

#include <algorithm>
#include <memory>

#include "platform/image_caches.h"

namespace platform {
namespace {

std::shared_ptr<const RasterTexels> Prepare(const TImage& image) {
  auto t = std::make_shared<RasterTexels>();
  const int w = image.width, h = image.height;
  t->width = w;
  t->height = h;
  t->stride = w + 2;
  t->source = image.texels.data();
  t->source_size = image.texels.size();
  // Rows y = -1 and y = h copy the edge rows and columns 0 and w + 1 repeat the edge texels, so
  // every padded texel repeats its nearest picture texel.
  t->padded.resize(static_cast<std::size_t>(w + 2) * (h + 2));
  t->rows.resize(static_cast<std::size_t>(h));

  // Starts inverted, so a picture with no texel of alpha > 0 leaves every reach at 0 and Clear()
  // true.
  int x0 = w, x1 = 0, y0 = h, y1 = 0;
  for (int y = -1; y <= h; ++y) {
    const std::uint32_t* src = image.texels.data() + static_cast<std::size_t>(std::clamp(y, 0, h - 1)) * w;
    std::uint32_t* dst = t->padded.data() + static_cast<std::size_t>(y + 1) * t->stride;
    std::copy(src, src + w, dst + 1);
    dst[0] = src[0];
    dst[w + 1] = src[w - 1];
    // Only real rows get a Run; the two border rows are padding.
    if (y < 0 || y >= h) continue;
    RasterTexels::Run& run = t->rows[static_cast<std::size_t>(y)];
    // Trims transparent texels from both ends: alphas 0, 0, 5, 0 give first 2, last 3.
    int first = 0, last = w;
    while (first < w && AlphaOf(src[first]) == 0) ++first;
    while (last > first && AlphaOf(src[last - 1]) == 0) --last;
    const bool opaque = std::all_of(src, src + w, [](std::uint32_t t) { return AlphaOf(t) == 255; });
    run = {first, last, opaque};
    if (first < last) {
      x0 = std::min(x0, first);
      x1 = std::max(x1, last);
      y0 = std::min(y0, y);
      // Rows come in increasing order, so the last non-clear row sets the end.
      y1 = y + 1;
    }
  }
  // Widened by one texel for the filter footprint, then clamped to the picture.
  if (x0 < x1) {
    t->reach_x0 = std::max(0, x0 - 1);
    t->reach_x1 = std::min(w, x1 + 1);
    t->reach_y0 = std::max(0, y0 - 1);
    t->reach_y1 = std::min(h, y1 + 1);
  }
  return t;
}

}  // namespace

const RasterTexels& PreparedTexels(const TImage& image) {
  std::shared_ptr<const RasterTexels>& prepared = CachesOf(image).raster_texels;
  const RasterTexels* t = prepared.get();
  // The copy is rebuilt only when the size, the data pointer or the element count differs from
  // what it was made from.
  if (!t || t->width != image.width || t->height != image.height || t->source != image.texels.data() ||
      t->source_size != image.texels.size()) {
    prepared = Prepare(image);
  }
  return *prepared;
}

}  // namespace platform
