// A decoded picture: straight-alpha RGBA texels plus its handle.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/object.h"

namespace platform {

struct ImageCaches;  // image_caches.h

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
  TImage();  // out of line, where the caches' type is known
  ~TImage() override;

  std::string source;  // the path it was loaded from, for messages and the draw log
  int width = 0;
  int height = 0;
  float handle_x = 0;  // the point drawn at the position given to DrawImage
  float handle_y = 0;
  std::vector<std::uint32_t> texels;  // width * height, row by row from the top

  // What drawing and collision tests build from the texels on first use
  // (image_caches.h); reset it after editing texels in place.
  mutable std::unique_ptr<ImageCaches> caches;

  std::uint32_t At(int x, int y) const { return texels[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace platform
