// The full-screen scaler: a column table built once per size, rows that show
// the same frame row copied from the row above. Magnified, eight screen
// pixels show at most eight neighbouring frame pixels: with AVX2 they are
// one load and one shuffle.
#include "platform/frame_scaler.h"

#include <algorithm>
#include <cstring>

#include "platform/platform_state.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace platform {
namespace {

constexpr std::uint32_t kBlack = 0xff000000u;

// The frame pixel whose span holds the centre of screen pixel i of n, for a
// frame `size` pixels long.
int Nearest(int i, int n, int size) {
  return static_cast<int>((2 * static_cast<std::int64_t>(i) + 1) * size / (2 * static_cast<std::int64_t>(n)));
}

#if defined(__x86_64__)
constexpr int kEight = 9;  // numbers per eight columns in FrameScaler::eights_

[[gnu::target("avx2")]] void ShowEights(const std::uint32_t* in, std::uint32_t* out, const std::int32_t* eights,
                                        int count) {
  for (int g = 0; g < count; ++g, eights += kEight, out += 8) {
    const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + eights[0]));
    const __m256i picks = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(eights + 1));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), _mm256_permutevar8x32_epi32(pixels, picks));
  }
}
#endif

}  // namespace

void FrameScaler::ScaleRow(const std::uint32_t* in, std::uint32_t* out, [[maybe_unused]] bool wide) const {
  int x = 0;
#if defined(__x86_64__)
  if (wide) {
    const int count = static_cast<int>(eights_.size()) / kEight;
    ShowEights(in, out, eights_.data(), count);
    x = 8 * count;
  }
#endif
  const int* column = columns_.data();
  for (; x < rect_w_; ++x) out[x] = in[column[x]];
}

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
    eights_.clear();
    for (int x = 0; x + 8 <= fit.w; x += 8) {
      const int first = columns_[static_cast<std::size_t>(x)];
      if (columns_[static_cast<std::size_t>(x) + 7] - first >= 8 || first + 8 > frame.width) break;
      eights_.push_back(first);
      for (int k = 0; k < 8; ++k) eights_.push_back(columns_[static_cast<std::size_t>(x + k)] - first);
    }
    frame_w_ = frame.width;
    rect_w_ = fit.w;
  }
  const auto row_of = [&](int y) { return screen + static_cast<std::ptrdiff_t>(y) * stride; };
  // The fitted rectangle depends on the sizes alone: the same screen keeps its bars.
  if (screen != barred_ || screen_w != barred_w_ || screen_h != barred_h_ || stride != barred_stride_) {
    for (int y = 0; y < screen_h; ++y) {
      std::uint32_t* out = row_of(y);
      if (y < fit.y || y >= fit.y + fit.h) {
        std::fill_n(out, screen_w, kBlack);
      } else {
        std::fill_n(out, fit.x, kBlack);
        std::fill(out + fit.x + fit.w, out + screen_w, kBlack);
      }
    }
    barred_ = screen;
    barred_w_ = screen_w;
    barred_h_ = screen_h;
    barred_stride_ = stride;
  }
  const bool wide = State().lanes.wide;
  const std::size_t row_bytes = sizeof(std::uint32_t) * static_cast<std::size_t>(fit.w);
  int shown = -1;  // the frame row on the screen row above
  for (int y = fit.y; y < fit.y + fit.h; ++y) {
    std::uint32_t* out = row_of(y);
    const int source_row = Nearest(y - fit.y, fit.h, frame.height);
    if (source_row == shown) {
      std::memcpy(out + fit.x, row_of(y - 1) + fit.x, row_bytes);
      continue;
    }
    ScaleRow(frame.Row(source_row), out + fit.x, wide);
    shown = source_row;
  }
}

}  // namespace platform
