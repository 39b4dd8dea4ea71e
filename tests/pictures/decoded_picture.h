// A picture file decoded by the platform's PNG decoder, with readable texel
// accessors for the look checks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace picture_tests {

struct DecodedPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> texels;  // 0xAARRGGBB
  std::string error;                  // empty when decoding worked

  std::uint32_t At(int x, int y) const { return texels[static_cast<std::size_t>(y) * width + x]; }
  int Alpha(int x, int y) const { return static_cast<int>(At(x, y) >> 24); }
  std::uint32_t Rgb(int x, int y) const { return At(x, y) & 0xffffffu; }
  bool Solid(int x, int y) const { return Alpha(x, y) >= 128; }  // counts for contacts
};

DecodedPicture DecodeFile(const std::string& path);

}  // namespace picture_tests
