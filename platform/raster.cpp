// The rasterizer's simplest operation; the others live beside it:
// raster_image.cpp (pictures), raster_line.cpp, raster_text.cpp.
#include "platform/raster.h"

#include <algorithm>
#include <cstring>

#include "platform/platform_state.h"
#include "platform/raster_lanes.h"

namespace platform {
namespace {

// Every pixel of the frame set to `pixel`, as many a store as P holds.
template <typename P>
void Fill(FrameBuffer& frame, std::uint32_t pixel) {
  constexpr int kCount = static_cast<int>(sizeof(P) / sizeof pixel);
  const P pixels = P{} + pixel;
  for (int y = 0; y < frame.height; ++y) {
    std::uint32_t* row = frame.Row(y);
    int x = 0;
    for (; x + kCount <= frame.width; x += kCount) std::memcpy(row + x, &pixels, sizeof pixels);
    std::fill(row + x, row + frame.width, pixel);
  }
}

}  // namespace

void RasterClear(FrameBuffer& frame, std::uint32_t colour) {
  const std::uint32_t pixel = colour | 0xff000000u;
  // As many pixels a store as a whole vector register holds: with AVX-512,
  // sixteen clear the frame in about half the time of narrower stores.
  raster::AtWidest(State().lanes, [&]<typename V>(V) {
    Fill<raster::VectorOf<std::uint32_t, 2 * raster::kPixelsIn<V>>>(frame, pixel);
  });
  frame.DrawnAll();
}

}  // namespace platform
