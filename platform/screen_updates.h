// Which part of a frame drawn in place a present has to send to the screen:
// the part drawn since the last present, or nothing when those pixels are
// what the screen shows already, as when a small picture such as a pause
// sign is drawn over itself frame after frame. Knows nothing of SDL.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/frame_buffer.h"

namespace platform {

class ScreenUpdates {
 public:
  // The rectangle to send for a present of `frame`, `drawn` being what was
  // drawn since the last one (FrameBuffer::TakeDrawn); empty to send nothing.
  ScreenRect Next(const FrameBuffer& frame, const ScreenRect& drawn);
  // The screen's picture is unknown (a new surface, an exposed window): the
  // next present sends the whole frame.
  void SendAll() { send_all_ = true; }

 private:
  bool Unchanged(const FrameBuffer& frame, const ScreenRect& r) const;
  void Keep(const FrameBuffer& frame, const ScreenRect& r);

  bool send_all_ = true;
  int width_ = 0, height_ = 0;
  // What the screen shows within `kept_`, laid out as the frame (width_ a
  // row); kept for small parts only, so a whole frame is never compared.
  std::unique_ptr<std::uint32_t[]> shown_;
  ScreenRect kept_;
};

}  // namespace platform
