// The frame buffer every program draws into: opaque pixels, 0xAARRGGBB.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

struct FrameBuffer {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // row by row from the top; alpha byte is always 0xff

  void Resize(int w, int h) {
    width = w;
    height = h;
    pixels.assign(static_cast<std::size_t>(w) * h, 0xff000000u);
  }
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  std::uint32_t* Row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
};

}  // namespace platform
