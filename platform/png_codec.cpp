// Placeholder PNG codec (being written).
#include "png_codec.h"

namespace platform {
bool DecodePng(const void*, std::size_t, DecodedPng&, std::string& reason) {
  reason = "not implemented";
  return false;
}
std::vector<std::uint8_t> EncodePng(const std::uint32_t*, int, int) { return {}; }
}  // namespace platform
