// Placeholder rasterizer (being written).
#include "raster.h"

namespace platform {
void RasterClear(FrameBuffer& frame, std::uint32_t colour) { frame.pixels.assign(frame.pixels.size(), colour); }
void RasterImage(FrameBuffer&, const TImage&, float, float, const DrawState&) {}
void RasterLine(FrameBuffer&, float, float, float, float, bool, const DrawState&) {}
void RasterText(FrameBuffer&, std::string_view, float, float, const DrawState&) {}
}  // namespace platform
