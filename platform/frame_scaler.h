// Showing a frame on a screen of another size (the full screen): the largest
// rectangle of the frame's proportions that fits, centred, each screen pixel
// taking the frame pixel nearest to its centre, and black bars around it.
// Writes 32-bit pixels (0x..RRGGBB) anywhere; knows nothing of SDL.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/frame_buffer.h"

namespace platform {

// The largest rectangle of the picture's proportions that fits the screen,
// centred: the whole screen when the proportions agree.
ScreenRect FitCentred(int picture_w, int picture_h, int screen_w, int screen_h);

class FrameScaler {
 public:
  // Fills a screen of screen_w x screen_h pixels, `stride` pixels from one
  // row to the next, with `frame` fitted and centred, black around it. The
  // bars are drawn once per screen: a screen is taken to keep its pixels.
  void Scale(const FrameBuffer& frame, std::uint32_t* screen, int screen_w, int screen_h, int stride);

 private:
  // `wide`: eight columns at a time where they allow it (LaneWidths::wide).
  void ScaleRow(const std::uint32_t* in, std::uint32_t* out, bool wide) const;

  std::vector<int> columns_;  // per column of the fitted rectangle, the frame column it shows
  // Magnified, each eight columns from the left that show frame columns
  // within [first, first + 8), as nine numbers: first, then each column's
  // frame column less first.
  std::vector<std::int32_t> eights_;
  int frame_w_ = 0, rect_w_ = 0;
  const std::uint32_t* barred_ = nullptr;  // the screen whose bars are drawn, and its size and stride
  int barred_w_ = 0, barred_h_ = 0, barred_stride_ = 0;
};

}  // namespace platform
