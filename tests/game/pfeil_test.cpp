// The warning marker: its 100 drawings, its colour by charge, where its
// picture lies on each edge, and the state it leaves.
#include "game/pfeil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/state.h"
#include "platform/headless.h"
#include "tests/game/support/game_fixture.h"
#include "tests/support/drawing_state.h"
#include "tests/support/drawn.h"

namespace {

using game::tpfeil;
using game_testing::Walk;
using platform::DrawCall;
using testing_support::DrawingStateLeftIs;
using testing_support::Drawn;

// The image name the draw log records for the marker.
constexpr const char* kMarker = "incbin::bilder/pfeil.png";

using MarkerTest = game_testing::ObjectTest;

TEST_F(MarkerTest, DrawnInOneHundredUpdatesFadingThenGone) {
  // create takes x, y and charge; a point on the left edge.
  tpfeil::create(0, 300, 0);
  std::vector<float> drawn;
  // Walk 101 shows that nothing is drawn after the first 100.
  for (int k = 1; k <= 101; ++k) {
    platform::headless::ClearDrawCalls();
    Walk(game::pfeillist);
    const auto draws = Drawn(DrawCall::Kind::Image, kMarker);
    if (k == 101) {
      EXPECT_TRUE(draws.empty());
      break;
    }
    ASSERT_EQ(draws.size(), 1u) << k;
    drawn.push_back(draws[0].state.alpha);
    // The marker is still listed after walks 1 to 99; the 100th walk draws it and removes it.
    EXPECT_EQ(game::pfeillist->Count(), k < 100 ? 1u : 0u) << k;
  }
  ASSERT_EQ(drawn.size(), 100u);
  EXPECT_EQ(drawn[0], 1.0f);
  EXPECT_NEAR(drawn[1], 0.99f, 1e-6);
  // Walk k draws opacity 1 - 0.01 * (k - 1). Repeated float subtraction leaves the 100th draw
  // slightly above 0.01.
  for (int k = 2; k <= 100; ++k) EXPECT_NEAR(drawn[k - 1], 1.0 - 0.01 * (k - 1), 1e-5) << k;
  EXPECT_EQ(drawn[99], 0.010000670328736305f);  // 0.0100007
}

TEST_F(MarkerTest, DrawnInTheWavesColourFromTheFirstUpdate) {
  for (int charge : {0, 1}) {
    SCOPED_TRACE(charge);
    game_testing::ResetGameState();
    platform::headless::ClearDrawCalls();
    platform::SetColor(90, 90, 90);  // whatever the drawing before left
    auto marker = tpfeil::create(500, 0, charge);
    // grey is 0 right after create even for white, yet every drawing, the first included, has the
    // wave's colour.
    EXPECT_EQ(marker->grey, 0);
    for (int k = 0; k < 100; ++k) Walk(game::pfeillist);
    const auto draws = Drawn(DrawCall::Kind::Image, kMarker);
    ASSERT_EQ(draws.size(), 100u);
    // 255 for charge 0, 0 for charge 1.
    const int grey = charge == 0 ? 255 : 0;
    for (const DrawCall& d : draws) {
      ASSERT_EQ(d.state.red, grey);
      ASSERT_EQ(d.state.green, grey);
      ASSERT_EQ(d.state.blue, grey);
      ASSERT_EQ(d.state.rotation, 0.0f);
      ASSERT_EQ(d.state.scale_x, 1.0f);
      // The marker never moves from its edge point.
      ASSERT_EQ(d.x, 500.0f);
      ASSERT_EQ(d.y, 0.0f);
    }
  }
}

TEST_F(MarkerTest, PictureIsCentredOnTheEdgePointHalfOffTheScreen) {
  struct Case {
    const char* edge;
    float x, y;
    int left, top, right, bottom;  // the visible part: [left, right) x [top, bottom)
  };
  // An 80 x 80 picture centred on the edge point shows only its inner half: at x 0 that is [0, 40)
  // x [260, 340).
  const Case kCases[] = {
      {"left", 0, 300, 0, 260, 40, 340},
      {"top", 500, 0, 460, 0, 540, 40},
      {"right", 1024, 300, 984, 260, 1024, 340},
      {"bottom", 500, 768, 460, 728, 540, 768},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.edge);
    game_testing::ResetGameState();
    // Cleared to black, so any lit pixel belongs to the marker.
    platform::SetClsColor(0, 0, 0);
    platform::Cls();
    auto marker = tpfeil::create(c.x, c.y, 0);
    EXPECT_EQ(marker->image->width, 80);
    EXPECT_EQ(marker->image->height, 80);
    marker->update();

    const platform::FrameBuffer& screen = platform::headless::Screen();
    int min_x = screen.width, max_x = -1, min_y = screen.height, max_y = -1;
    for (int y = 0; y < screen.height; ++y) {
      for (int x = 0; x < screen.width; ++x) {
        // Only the low 24 colour bits count as lit.
        if ((screen.At(x, y) & 0xffffffu) == 0) continue;
        min_x = std::min(min_x, x);
        max_x = std::max(max_x, x);
        min_y = std::min(min_y, y);
        max_y = std::max(max_y, y);
      }
    }
    // Inside the picture's visible half, and reaching out to its far side.
    EXPECT_GE(min_x, c.left);
    EXPECT_LT(max_x, c.right);
    EXPECT_GE(min_y, c.top);
    EXPECT_LT(max_y, c.bottom);
    // Allows at most 4 unlit rows or columns between the lit pixels and the far edges of the
    // visible half.
    EXPECT_LE(min_x, c.left + 4);
    EXPECT_GE(max_x, c.right - 5);
    EXPECT_LE(min_y, c.top + 4);
    EXPECT_GE(max_y, c.bottom - 5);
  }
}

TEST_F(MarkerTest, LeavesRotationZeroScaleOneItsOpacityAndGrey) {
  // A black marker on the right edge, updated five times.
  auto marker = tpfeil::create(1024, 400, 1);
  for (int k = 0; k < 5; ++k) marker->update();
  const float drawn = Drawn(DrawCall::Kind::Image, kMarker).back().state.alpha;
  // The state left is grey 0 for black, the last drawn opacity, rotation 0, unit scale and alpha
  // blending.
  EXPECT_TRUE(DrawingStateLeftIs({.red = 0,
                                  .green = 0,
                                  .blue = 0,
                                  .alpha = drawn,
                                  .rotation = 0,
                                  .scale_x = 1,
                                  .scale_y = 1,
                                  .blend = platform::kBlendAlpha}));
}

}  // namespace
