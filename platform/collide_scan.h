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

#include "image.h"
#include "turn.h"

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
// that both pictures may cover back into each picture.
bool SolidOverlapMapped(const Placed& a, const Placed& b, const TurnAndScale& linear);

}  // namespace platform
