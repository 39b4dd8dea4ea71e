// The full-screen scaler: a column table built once per size, rows that show
// the same frame row copied from the row above.
#include "frame_scaler.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

constexpr std::uint32_t kBlack = 0xff000000u;

// The frame pixel whose span holds the centre of screen pixel i of n, for a
// frame `size` pixels long.
int Nearest(int i, int n, int size) {
  return static_cast<int>((2 * static_cast<std::int64_t>(i) + 1) * size / (2 * static_cast<std::int64_t>(n)));
}

}  // namespace

ScreenRect FitCentred(int picture_w, int picture_h, int screen_w, int screen_h) {
  ScreenRect r{0, 0, screen_w, screen_h};
  const std::int64_t across = std::int64_t{screen_w} * picture_h;
  const std::int64_t down = std::int64_t{screen_h} * picture_w;
  if (across > down) {
    r.w = static_cast<int>(down / picture_h);
  } else {
    r.h = static_cast<int>(across / picture_w);
  }
  r.x = (screen_w - r.w) / 2;
  r.y = (screen_h - r.h) / 2;
  return r;
}

void FrameScaler::Scale(const FrameBuffer& frame, std::uint32_t* screen, int screen_w, int screen_h, int stride) {
  if (frame.width <= 0 || frame.height <= 0 || screen_w <= 0 || screen_h <= 0) return;
  const ScreenRect fit = FitCentred(frame.width, frame.height, screen_w, screen_h);
  if (frame_w_ != frame.width || rect_w_ != fit.w) {
    columns_.resize(static_cast<std::size_t>(fit.w));
    for (int x = 0; x < fit.w; ++x) columns_[static_cast<std::size_t>(x)] = Nearest(x, fit.w, frame.width);
    frame_w_ = frame.width;
    rect_w_ = fit.w;
  }
  const auto row_of = [&](int y) { return screen + static_cast<std::ptrdiff_t>(y) * stride; };
  const std::size_t row_bytes = sizeof(std::uint32_t) * static_cast<std::size_t>(fit.w);
  int shown = -1;  // the frame row on the screen row above
  for (int y = 0; y < screen_h; ++y) {
    std::uint32_t* out = row_of(y);
    if (y < fit.y || y >= fit.y + fit.h) {
      std::fill_n(out, screen_w, kBlack);
      continue;
    }
    std::fill_n(out, fit.x, kBlack);
    std::fill(out + fit.x + fit.w, out + screen_w, kBlack);
    const int source_row = Nearest(y - fit.y, fit.h, frame.height);
    if (source_row == shown) {
      std::memcpy(out + fit.x, row_of(y - 1) + fit.x, row_bytes);
      continue;
    }
    const std::uint32_t* in = frame.Row(source_row);
    const int* column = columns_.data();
    for (int x = 0; x < fit.w; ++x) out[fit.x + x] = in[column[x]];
    shown = source_row;
  }
}

}  // namespace platform
