// ScreenUpdates: a small part is compared with what was sent of it before;
// a large one goes out as it is.
#include "platform/screen_updates.h"

#include <algorithm>
#include <cstddef>

namespace platform {
namespace {

// Parts up to this share of the frame are compared before being sent.
constexpr int kSmallShare = 8;

}  // namespace

ScreenRect ScreenUpdates::Next(const FrameBuffer& frame, const ScreenRect& drawn) {
  const ScreenRect whole{0, 0, frame.width, frame.height};
  if (send_all_ || frame.width != width_ || frame.height != height_) {
    send_all_ = false;
    if (frame.width != width_ || frame.height != height_) shown_.reset();
    width_ = frame.width;
    height_ = frame.height;
    kept_ = {};
    return whole;
  }
  if (drawn.Empty()) return {};
  const bool small = static_cast<std::int64_t>(drawn.w) * drawn.h * kSmallShare <=
                     static_cast<std::int64_t>(frame.width) * frame.height;
  if (!small) {
    kept_ = {};
    return drawn;
  }
  if (kept_.Contains(drawn)) {
    if (Unchanged(frame, drawn)) return {};
  } else {
    kept_ = drawn;
  }
  Keep(frame, drawn);
  return drawn;
}

bool ScreenUpdates::Unchanged(const FrameBuffer& frame, const ScreenRect& r) const {
  for (int y = r.y; y < r.y + r.h; ++y) {
    const std::uint32_t* row = frame.Row(y) + r.x;
    if (!std::equal(row, row + r.w, shown_.get() + static_cast<std::ptrdiff_t>(y) * width_ + r.x)) return false;
  }
  return true;
}

void ScreenUpdates::Keep(const FrameBuffer& frame, const ScreenRect& r) {
  // Left uninitialised: only the parts kept are ever written or read.
  if (!shown_) shown_.reset(new std::uint32_t[static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)]);
  for (int y = r.y; y < r.y + r.h; ++y)
    std::copy_n(frame.Row(y) + r.x, r.w, shown_.get() + static_cast<std::ptrdiff_t>(y) * width_ + r.x);
}

}  // namespace platform
