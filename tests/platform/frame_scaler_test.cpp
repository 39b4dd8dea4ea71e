// The full-screen scaler and the frame buffer that draws into borrowed
// memory: pictures fitted with black bars, nearest pixels, strides.
#include "platform/frame_scaler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/frame_buffer.h"
#include "platform/platform_state.h"

namespace {

using platform::FrameBuffer;

constexpr std::uint32_t kBlack = 0xff000000u;
constexpr std::uint32_t kUntouched = 0x12345678u;

// Every pixel different: its column in the low 12 bits, its row above them.
FrameBuffer Numbered(int w, int h) {
  FrameBuffer frame;
  frame.Resize(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) frame.Row(y)[x] = 0xff000000u | static_cast<std::uint32_t>(y) << 12 | x;
  return frame;
}

struct ScaleCase {
  int frame_w, frame_h, screen_w, screen_h;
  platform::ScreenRect fit;
};

TEST(FrameScaler, FitsTheFrameCentredWithBlackBarsAndNearestPixels) {
  const ScaleCase cases[] = {
      {1024, 768, 1024, 768, {0, 0, 1024, 768}},      // the same size: a copy
      {1024, 768, 1920, 1080, {240, 0, 1440, 1080}},  // bars left and right
      {1024, 768, 1280, 1024, {0, 32, 1280, 960}},    // bars above and below
      {1024, 768, 2048, 1536, {0, 0, 2048, 1536}},    // twice the size
      {1024, 768, 800, 600, {0, 0, 800, 600}},        // smaller
      {7, 3, 10, 10, {0, 3, 10, 4}},
  };
  // Both forms of a row: eight pixels a shuffle where the processor has it,
  // and one at a time.
  bool& wide = platform::State().lanes.wide;
  const bool has_wide = wide;
  for (const bool eights : {false, true}) {
    if (eights && !has_wide) continue;
    wide = eights;
    for (const ScaleCase& c : cases) {
      SCOPED_TRACE(std::to_string(c.frame_w) + "x" + std::to_string(c.frame_h) + " on " + std::to_string(c.screen_w) +
                   "x" + std::to_string(c.screen_h) + (eights ? ", eight at a time" : ", one at a time"));
      const platform::ScreenRect fit = platform::FitCentred(c.frame_w, c.frame_h, c.screen_w, c.screen_h);
      EXPECT_EQ(fit.x, c.fit.x);
      EXPECT_EQ(fit.y, c.fit.y);
      EXPECT_EQ(fit.w, c.fit.w);
      EXPECT_EQ(fit.h, c.fit.h);

      const FrameBuffer frame = Numbered(c.frame_w, c.frame_h);
      const int stride = c.screen_w + 3;  // past each row: memory that is not the screen's
      std::vector<std::uint32_t> screen(static_cast<std::size_t>(stride) * c.screen_h, kUntouched);
      platform::FrameScaler scaler;
      for (int round = 0; round < 2; ++round) {  // the second time from its tables
        scaler.Scale(frame, screen.data(), c.screen_w, c.screen_h, stride);
        int wrong = 0;
        for (int y = 0; y < c.screen_h; ++y) {
          for (int x = 0; x < stride; ++x) {
            std::uint32_t expected = kUntouched;
            if (x < c.screen_w) expected = kBlack;
            if (x >= fit.x && x < fit.x + fit.w && y >= fit.y && y < fit.y + fit.h) {
              // The frame pixel under the screen pixel's centre.
              const auto fx = static_cast<int>(std::floor((x - fit.x + 0.5) * c.frame_w / fit.w));
              const auto fy = static_cast<int>(std::floor((y - fit.y + 0.5) * c.frame_h / fit.h));
              expected = frame.At(fx, fy);
            }
            const std::uint32_t got = screen[static_cast<std::size_t>(y) * stride + x];
            if (got != expected && ++wrong <= 3)
              ADD_FAILURE() << "screen (" << x << ", " << y << ") is " << std::hex << got << ", not " << expected;
          }
        }
        ASSERT_EQ(wrong, 0) << "round " << round;
      }
    }
  }
  wide = has_wide;
}

TEST(FrameBufferTest, DrawsIntoBorrowedMemoryAndTakesThePictureBack) {
  FrameBuffer frame = Numbered(5, 4);
  const FrameBuffer drawn = frame;
  const int stride = 8;
  std::vector<std::uint32_t> memory(static_cast<std::size_t>(stride) * 4, kUntouched);
  frame.Borrow(memory.data(), stride);
  ASSERT_TRUE(frame.Borrowed());
  EXPECT_EQ(memory[static_cast<std::size_t>(2) * stride + 3], drawn.At(3, 2)) << "the picture goes along";
  EXPECT_EQ(memory[static_cast<std::size_t>(2) * stride + 5], kUntouched) << "beyond the row";

  frame.Row(1)[4] = 0xffabcdefu;
  EXPECT_EQ(memory[static_cast<std::size_t>(1) * stride + 4], 0xffabcdefu) << "drawn in place";
  const FrameBuffer copy = frame;
  EXPECT_FALSE(copy.Borrowed());
  EXPECT_EQ(copy.OwnPixels(), 20u);
  EXPECT_EQ(copy.At(4, 1), 0xffabcdefu);

  frame.Own();
  EXPECT_FALSE(frame.Borrowed());
  memory.assign(memory.size(), 0);  // the lender's memory may go now
  EXPECT_EQ(frame.At(4, 1), 0xffabcdefu);
  EXPECT_EQ(frame.At(3, 2), drawn.At(3, 2));
  EXPECT_EQ(frame.OwnPixels(), 20u);

  // A new display: straight into the lender's memory, black, nothing else touched.
  memory.assign(memory.size(), kUntouched);
  frame.BorrowBlack(memory.data(), 6, 3, stride);
  EXPECT_TRUE(frame.Borrowed());
  EXPECT_EQ(frame.OwnPixels(), 0u);
  EXPECT_EQ(frame.width, 6);
  EXPECT_EQ(frame.height, 3);
  for (int i = 0; i < stride * 4; ++i)
    EXPECT_EQ(memory[static_cast<std::size_t>(i)], i % stride < 6 && i / stride < 3 ? kBlack : kUntouched) << i;
}

}  // namespace
