// The software rasterizer: pictures, lines and text into a frame buffer.
// Knows neither SDL nor PNG. Coordinates are screen pixels, y down; a pixel
// is covered when its centre lies inside the shape.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/draw_state.h"
#include "platform/frame_buffer.h"
#include "platform/image.h"

namespace platform {

void RasterClear(FrameBuffer& frame, std::uint32_t colour);
// The picture with its handle at (x, y), turned about the handle by
// state.rotation and scaled by state.scale, tinted, faded and blended.
void RasterImage(FrameBuffer& frame, const TImage& image, float x, float y, const DrawState& state);
// A one-pixel line between two screen points (already turned and scaled).
void RasterLine(FrameBuffer& frame, float x1, float y1, float x2, float y2, bool last_pixel, const DrawState& state);
// Text in the built-in 8x16 font, first cell's top-left corner at (x, y),
// turned about that corner.
void RasterText(FrameBuffer& frame, std::string_view text, float x, float y, const DrawState& state);

}  // namespace platform
