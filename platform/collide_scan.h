// The two searches behind ImagesCollide for a screen pixel that is solid in
// both of two placed pictures. A pixel is covered by a picture when its
// centre maps back into the picture's texel rectangle, and solid when the
// texel it lands in (nearest, no filtering) has alpha >= 128.
//
// Placement, as DrawImage places a picture:
//   screen = position + [[cos, -sin], [sin, cos]] * diag(scale_x, scale_y) * (texel - handle)
// Neither search reads the platform's state; ImagesCollide hands them the
// current rotation and scale.
#pragma once

#include "platform/image.h"
#include "platform/turn.h"

namespace platform {

// A picture with its handle at an integer screen position.
struct Placed {
  const TImage& image;
  int x;
  int y;
};

// The linear part of a placement: a scale followed by a turn.
struct TurnAndScale {
  Turn turn;
  double scale_x = 1;
  double scale_y = 1;

  bool IsIdentity() const { return turn.cos == 1 && turn.sin == 0 && scale_x == 1 && scale_y == 1; }
};

// For the identity turn only: compares the pictures' solid masks 64 texels at
// a time over the rows the two pictures share.
bool SolidOverlapUnturned(const Placed& a, const Placed& b);

// For any turn with finite, non-zero scales: maps the centre of every pixel
// that both pictures may cover back into each picture. Cost: once a texel
// spans two pixels or more, a row is walked in runs of pixels landing on the
// same two texels, so a row costs about the texels it crosses; under a
// quarter turn or none, runs of rows landing alike are skipped as well, so
// the cost is bounded by the pictures' texels whatever the scale. Under any
// other turn every pixel row of the overlap is walked: the cost grows with
// the scale (two 54-texel pictures, one inside the other: about 50 ms at
// scale 100, 1 s at scale 1000; see CollideScaled* in bench/image_bench.cpp).
bool SolidOverlapMapped(const Placed& a, const Placed& b, const TurnAndScale& linear);

}  // namespace platform
