// The ways a picture is drawn (used by raster_image.cpp, and by tests that
// hold the fast ways to the general one). Each covers the pixels that the
// Placement gives within the picture's reach, and samples them with
// raster_sample.h, so all of them give the same frame.
#pragma once

#include "platform/frame_buffer.h"
#include "platform/raster_blend.h"
#include "platform/raster_placement.h"
#include "platform/raster_texels.h"

namespace platform::raster {

// The texel-space rectangle outside which a picture's samples are transparent.
inline TexelRect ReachOf(const RasterTexels& texels) {
  return {static_cast<double>(texels.reach_x0), static_cast<double>(texels.reach_y0),
          static_cast<double>(texels.reach_x1), static_cast<double>(texels.reach_y1)};
}

// Any placement: per pixel, the inverse map stepped along each row's span.
void DrawTurned(FrameBuffer& frame, const RasterTexels& texels, const Placement& placement, const Ink& ink);

// Placements with AxisAligned(): per-column and per-row filter tables; a
// plain copy when texels meet pixels one to one, texel columns filtered once
// when they meet pixels one to one off the pixel grid, rows filtered once
// when magnified. kPerPixel filters every pixel on its own, the way the
// others are held to.
enum class AlignedWay { kFastest, kPerPixel };
void DrawAligned(FrameBuffer& frame, const RasterTexels& texels, const Placement& placement, const Ink& ink,
                 AlignedWay way = AlignedWay::kFastest);

}  // namespace platform::raster
