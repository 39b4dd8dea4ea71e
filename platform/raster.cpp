// The rasterizer's simplest operation; the others live beside it:
// raster_image.cpp (pictures), raster_line.cpp, raster_text.cpp.
#include "raster.h"

#include <algorithm>

namespace platform {

void RasterClear(FrameBuffer& frame, std::uint32_t colour) {
  for (int y = 0; y < frame.height; ++y) std::fill_n(frame.Row(y), frame.width, colour | 0xff000000u);
  frame.DrawnAll();
}

}  // namespace platform
