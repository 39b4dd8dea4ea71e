// A decoded picture: straight-alpha RGBA texels plus its handle.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "object.h"

namespace platform {

struct RasterTexels;  // raster_texels.h

// Texels are packed 0xAARRGGBB with straight (not premultiplied) alpha.
inline constexpr std::uint32_t PackArgb(unsigned a, unsigned r, unsigned g, unsigned b) {
  return (std::uint32_t{a} << 24) | (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
}
inline constexpr unsigned AlphaOf(std::uint32_t p) { return p >> 24; }
inline constexpr unsigned RedOf(std::uint32_t p) { return (p >> 16) & 0xff; }
inline constexpr unsigned GreenOf(std::uint32_t p) { return (p >> 8) & 0xff; }
inline constexpr unsigned BlueOf(std::uint32_t p) { return p & 0xff; }

class TImage : public Object {
 public:
  std::string source;  // the path it was loaded from, for messages and the draw log
  int width = 0;
  int height = 0;
  float handle_x = 0;  // the point drawn at the position given to DrawImage
  float handle_y = 0;
  std::vector<std::uint32_t> texels;  // width * height, row by row from the top

  // Cache for ImagesCollide (collide_mask.cpp): one bit per texel, set where
  // alpha >= 128, built on the first collision test. Empty until then; the
  // texels must not change once it is built.
  mutable std::vector<std::uint64_t> solid_mask;

  // Cache for drawing (raster_texels.cpp): an edge-padded copy of the texels
  // and where they are transparent, built on the first draw. Rebuilt when the
  // size or the texel vector is replaced; reset it after editing texels in place.
  mutable std::shared_ptr<const RasterTexels> raster_texels;

  std::uint32_t At(int x, int y) const { return texels[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace platform
