// What a picture builds from its texels on first use and keeps
// (TImage::caches): the solid mask of collision tests and the prepared
// texels of drawing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/image.h"

namespace platform {

struct RasterTexels;  // raster_texels.h

struct ImageCaches {
  // For ImagesCollide (collide_mask.cpp): one bit per texel, set where
  // alpha >= 128, built on the first collision test. Empty until then; the
  // texels must not change once it is built.
  std::vector<std::uint64_t> solid_mask;

  // For drawing (raster_texels.cpp): an edge-padded copy of the texels and
  // where they are transparent, built on the first draw. Rebuilt when the
  // size or the texel vector is replaced; reset it after editing texels in place.
  std::shared_ptr<const RasterTexels> raster_texels;
};

// The picture's caches, made empty on first use.
ImageCaches& CachesOf(const TImage& image);

}  // namespace platform
