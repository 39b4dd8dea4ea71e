// RasterImage: checks a draw and picks the way to draw it.
#include "platform/raster.h"
#include "platform/raster_image_paths.h"
#include "platform/raster_placement.h"

namespace platform {

void RasterImage(FrameBuffer& frame, const TImage& image, float x, float y, const DrawState& state) {
  // Pictures with no area, or whose texel count is not width times height, draw nothing, so no
  // texel is read out of range.
  if (image.width <= 0 || image.height <= 0 ||
      image.texels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height))
    return;
  const raster::Ink ink = raster::Ink::From(state);
  // Zero or NaN alpha, or a mask whose threshold exceeds 255, can change no pixel.
  if (ink.invisible) return;
  const auto placement =
      raster::Placement::Make(x, y, image.handle_x, image.handle_y, state.scale_x, state.scale_y, state.rotation);
  if (!placement) return;
  const RasterTexels& texels = PreparedTexels(image);
  if (texels.Clear()) return;
  MarkDrawn(frame, *placement, {0, 0, static_cast<double>(image.width), static_cast<double>(image.height)});
  // Axis-aligned placements use DrawAligned's per-column and per-row tables; any other rotation
  // goes to DrawTurned.
  if (placement->AxisAligned()) {
    raster::DrawAligned(frame, texels, *placement, ink);
  } else {
    raster::DrawTurned(frame, texels, *placement, ink);
  }
}

}  // namespace platform
