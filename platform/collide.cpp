// ImagesCollide: both pictures placed as DrawImage would place them under the
// current rotation and scale; true when some screen pixel is solid in both.
// The common unturned, unscaled case compares mask words; any other turn or
// scale maps pixel centres back into the pictures (collide_scan.h).
#include <cmath>

#include "platform/collide_scan.h"
#include "platform/platform.h"
#include "platform/platform_state.h"

namespace platform {
namespace {

// A picture that covers no pixel: missing, empty, or with a handle that is not a number.
bool CoversNothing(const Image& image) {
  return !image || image->width <= 0 || image->height <= 0 || !std::isfinite(image->handle_x) ||
         !std::isfinite(image->handle_y);
}

}  // namespace

bool ImagesCollide(const Image& a, int x1, int y1, int /*frame1*/, const Image& b, int x2, int y2, int /*frame2*/) {
  if (CoversNothing(a) || CoversNothing(b)) return false;
  const DrawState& draw = State().draw;
  if (draw.scale_x == 0 || draw.scale_y == 0) return false;
  if (!std::isfinite(draw.rotation) || !std::isfinite(draw.scale_x) || !std::isfinite(draw.scale_y)) return false;

  const TurnAndScale linear{TurnOf(draw.rotation), draw.scale_x, draw.scale_y};
  const Placed placed_a{*a, x1, y1}, placed_b{*b, x2, y2};
  return linear.IsIdentity() ? SolidOverlapUnturned(placed_a, placed_b)
                             : SolidOverlapMapped(placed_a, placed_b, linear);
}

}  // namespace platform
