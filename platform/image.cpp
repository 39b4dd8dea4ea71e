// Placeholder picture loading (being written).
#include <cstdio>
#include <cstdlib>

#include "platform.h"
#include "state.h"

namespace platform {
void AutoMidHandle(int enable) { State().auto_mid_handle = enable != 0; }
void IncbinAdd(const std::string& name, const void* data, std::size_t size) {
  auto* bytes = static_cast<const std::uint8_t*>(data);
  State().incbin.try_emplace(name, bytes, bytes + size);
}
Image LoadImage(const std::string& path, int) {
  std::fprintf(stderr, "kelvarion: cannot load picture %s: not implemented\n", path.c_str());
  std::exit(1);
}
}  // namespace platform
