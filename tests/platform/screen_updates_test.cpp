// ScreenUpdates: what a present of a frame drawn in place sends. The screen
// is modelled as a copy of the frame that takes each rectangle sent; after
// every step it must equal the frame, however little was sent.
#include "platform/screen_updates.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/frame_buffer.h"

namespace {

using platform::FrameBuffer;
using platform::ScreenRect;

class ScreenUpdatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_.Resize(64, 48);
    frame_.TakeDrawn();
    screen_.Resize(64, 48);
    screen_.Assign(64, 48, std::vector<std::uint32_t>(64 * 48, 0xdeadbeefu));  // whatever the screen held before
  }

  // Fills a rectangle of the frame with `colour`, reporting it drawn.
  void Fill(const ScreenRect& r, std::uint32_t colour) {
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) frame_.Row(y)[x] = colour;
    frame_.Drawn(r.x, r.y, r.x + r.w, r.y + r.h);
  }

  // A present: the rectangle sent lands on the screen, which must then show the frame.
  ScreenRect Present(const std::string& step) {
    const ScreenRect sent = updates_.Next(frame_, frame_.TakeDrawn());
    for (int y = sent.y; y < sent.y + sent.h; ++y)
      for (int x = sent.x; x < sent.x + sent.w; ++x) screen_.Row(y)[x] = frame_.At(x, y);
    EXPECT_EQ(screen_.Pixels(), frame_.Pixels()) << "after " << step;
    return sent;
  }

  static int Area(const ScreenRect& r) { return r.Empty() ? 0 : r.w * r.h; }

  FrameBuffer frame_, screen_;
  platform::ScreenUpdates updates_;
};

TEST_F(ScreenUpdatesTest, FirstPresentSendsAllThenOnlyWhatChanged) {
  EXPECT_EQ(Area(Present("the first present")), 64 * 48);
  EXPECT_EQ(Area(Present("nothing drawn")), 0);

  Fill({10, 10, 6, 4}, 0xff112233u);
  EXPECT_EQ(Area(Present("a small part")), 24);
  Fill({10, 10, 6, 4}, 0xff112233u);
  EXPECT_EQ(Area(Present("the same part drawn alike")), 0) << "nothing new to show";
  Fill({12, 11, 2, 2}, 0xff445566u);
  EXPECT_EQ(Area(Present("a change inside the kept part")), 4);
  Fill({40, 30, 5, 5}, 0xff778899u);
  EXPECT_EQ(Area(Present("another small part elsewhere")), 25);
  Fill({12, 11, 2, 2}, 0xff445566u);
  EXPECT_EQ(Area(Present("the first part again, no longer kept")), 4) << "sent, since it is not compared";
}

// The kept part drawn again with one pixel changed, wherever it lies in it:
// the whole part is compared, each row to its last pixel, so the change is
// sent; drawn again alike, nothing is.
TEST_F(ScreenUpdatesTest, AChangeAnywhereInTheKeptPartIsSent) {
  const ScreenRect kept{10, 10, 6, 4};
  struct Pixel {
    const char* where;
    int x, y;
  };
  const Pixel pixels[] = {
      {"top left", 10, 10},        {"top right", 15, 10},        {"inside", 12, 11},      {"last row, left", 10, 13},
      {"last row, right", 15, 13}, {"last row, inside", 13, 13}, {"last column", 15, 12},
  };
  const auto DrawWithOnePixel = [&](const Pixel& p) {
    Fill(kept, 0xff112233u);
    frame_.Row(p.y)[p.x] = 0xff445566u;
  };
  for (const Pixel& p : pixels) {
    SCOPED_TRACE(p.where);
    SetUp();
    updates_ = {};
    Present("the first present");
    Fill(kept, 0xff112233u);
    EXPECT_EQ(Area(Present("the part, kept")), 24);
    DrawWithOnePixel(p);
    EXPECT_EQ(Area(Present("the part with one pixel changed")), 24);
    DrawWithOnePixel(p);
    EXPECT_EQ(Area(Present("the same again")), 0);
  }
}

TEST_F(ScreenUpdatesTest, LargePartIsSentAsItIsAndForgetsWhatWasKept) {
  Present("the first present");
  Fill({10, 10, 6, 4}, 0xff112233u);
  Present("a small part");
  Fill({0, 0, 64, 40}, 0xff000000u);
  EXPECT_EQ(Area(Present("a large part")), 64 * 40);
  // The same pixels as the small part had once: the screen shows black there now.
  Fill({10, 10, 6, 4}, 0xff112233u);
  EXPECT_EQ(Area(Present("the small part over the large one")), 24);
}

TEST_F(ScreenUpdatesTest, SendAllOrANewSizeSendsTheWholeFrame) {
  Present("the first present");
  updates_.SendAll();
  EXPECT_EQ(Area(Present("after SendAll")), 64 * 48);
  frame_.Resize(32, 16);
  screen_.Resize(32, 16);
  frame_.TakeDrawn();
  EXPECT_EQ(Area(Present("a new size")), 32 * 16);
}

}  // namespace
