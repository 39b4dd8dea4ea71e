// The rasterizer's simplest operation; the others live beside it:
// raster_image.cpp (pictures), raster_line.cpp, raster_text.cpp.
#include "raster.h"

#include <algorithm>

namespace platform {

void RasterClear(FrameBuffer& frame, std::uint32_t colour) {
  std::fill(frame.pixels.begin(), frame.pixels.end(), colour | 0xff000000u);
}

}  // namespace platform
