// The floating text: where it stands and how big its cells are, the four
// layers of each drawing, its fade-in, hold and zoom, and its removal.
#include "game/typo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/state.h"
#include "platform/headless.h"
#include "tests/game/support/game_fixture.h"
#include "tests/support/drawing_state.h"
#include "tests/support/drawn.h"

namespace {

using game::ttypo;
using game_testing::Walk;
using platform::DrawCall;
using platform::Ref;
using testing_support::DrawingStateLeftIs;
using testing_support::Drawn;

using FloatingTextTest = game_testing::ObjectTest;

// The four drawings of one update, checked against one corner, scale and
// opacity: stretched in height, in width, in both, and plain.
void ExpectLayers(const std::vector<DrawCall>& calls, float x, float y, float scale, float alpha) {
  // ASSERT in a void helper returns only from the helper; the calling test goes on and reports the
  // failure.
  ASSERT_EQ(calls.size(), 4u);
  // While the text holds, the current scale is 3, so all four layers are drawn at 3 by 3.
  const float kScales[4][2] = {{3, scale}, {scale, 3}, {scale, scale}, {3, 3}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(calls[i].x, x);
    EXPECT_EQ(calls[i].y, y);
    EXPECT_EQ(calls[i].state.scale_x, kScales[i][0]);
    EXPECT_EQ(calls[i].state.scale_y, kScales[i][1]);
    EXPECT_EQ(calls[i].state.alpha, alpha);
    EXPECT_EQ(calls[i].state.rotation, 0.0f);
  }
}

TEST_F(FloatingTextTest, StartsFiftyPixelsUpAndLeftAtScaleThreeAndFaint) {
  platform::SetRotation(25);  // whatever the drawing before left
  auto text = ttypo::create(300, 200, 255, 50, 0, "WATCH OUT!");
  // create moves the given point 50 up and left: (300, 200) becomes (250, 150).
  EXPECT_EQ(text->x, 250.0f);
  EXPECT_EQ(text->y, 150.0f);
  text->update();
  const auto calls = Drawn(DrawCall::Kind::Text);
  // The first drawing is at opacity 0.1 and rotation 0, though 25 was left set.
  ExpectLayers(calls, 250, 150, 3, 0.1f);
  for (const DrawCall& c : calls) {
    EXPECT_EQ(c.what, "WATCH OUT!");
    EXPECT_EQ(c.state.red, 255);
    EXPECT_EQ(c.state.green, 50);
    EXPECT_EQ(c.state.blue, 0);
  }
}

TEST_F(FloatingTextTest, EachCharacterCellIs24By48AtScaleThree) {
  platform::SetClsColor(0, 0, 0);
  platform::Cls();
  ttypo::create(300, 200, 255, 255, 255, "WATCH OUT!")->update();

  const platform::FrameBuffer& screen = platform::headless::Screen();
  int min_x = screen.width, max_x = -1, min_y = screen.height, max_y = -1;
  bool first_cell = false, last_cell = false;
  for (int y = 0; y < screen.height; ++y) {
    for (int x = 0; x < screen.width; ++x) {
      // Masking off the alpha byte counts only pixels that differ from the black background.
      if ((screen.At(x, y) & 0xffffffu) == 0) continue;
      min_x = std::min(min_x, x);
      max_x = std::max(max_x, x);
      min_y = std::min(min_y, y);
      max_y = std::max(max_y, y);
      // The first cell spans x 250 to 273 and the tenth starts at 250 + 9 × 24 = 466.
      if (x < 250 + 24) first_cell = true;
      if (x >= 250 + 9 * 24) last_cell = true;
    }
  }
  // Ten cells of 24 by 48 from (250, 150); each glyph keeps inside its cell.
  EXPECT_GE(min_x, 250);
  EXPECT_LT(max_x, 250 + 10 * 24);
  EXPECT_GE(min_y, 150);
  EXPECT_LT(max_y, 150 + 48);
  // A plain cell is 8 by 16, a third of the 24 by 48 at scale 3.
  EXPECT_GT(max_y, 150 + 16);  // taller than one plain cell
  EXPECT_TRUE(first_cell);
  EXPECT_TRUE(last_cell);
}

TEST_F(FloatingTextTest, FadesInForExactlyTwentyUpdatesThenHoldsUntilTheSixtyFirst) {
  auto text = ttypo::create(300, 200, 255, 0, 100, "LEVEL 4");
  std::vector<std::vector<DrawCall>> updates;
  for (int k = 1; k <= 61; ++k) {
    platform::headless::ClearDrawCalls();
    text->update();
    updates.push_back(Drawn(DrawCall::Kind::Text));
    if (k == 20) {
      // After twenty steps of 0.01 from 0.1 the stored alpha is 0.3.
      EXPECT_EQ(text->alpha, 0.3f);
    }
  }
  for (int k = 1; k <= 20; ++k) {
    SCOPED_TRACE(k);
    // Each update draws with the alpha it found, then steps it: the 20th draws 0.29 and leaves
    // 0.3, which updates 21 to 61 use.
    EXPECT_NEAR(updates[k - 1][0].state.alpha, 0.1 + 0.01 * (k - 1), 1e-6);
    if (k > 1) {
      EXPECT_GT(updates[k - 1][0].state.alpha, updates[k - 2][0].state.alpha);
    }
    ExpectLayers(updates[k - 1], 250, 150, 3, updates[k - 1][0].state.alpha);
  }
  for (int k = 21; k <= 61; ++k) {
    SCOPED_TRACE(k);
    ExpectLayers(updates[k - 1], 250, 150, 3, 0.3f);
  }
}

TEST_F(FloatingTextTest, ZoomsFromTheSixtySecondUpdateAndIsGoneAfterTheHundredEleventh) {
  auto text = ttypo::create(300, 200, 255, 50, 0, "WATCH OUT!");
  for (int k = 1; k <= 61; ++k) text->update();
  float scale = 3, alpha = 0.3f;
  for (int k = 62; k <= 111; ++k) {
    SCOPED_TRACE(k);
    // Scale times 1.07 and alpha divided by 1.07, each in double and rounded to float, as the game
    // steps them.
    scale = static_cast<float>(static_cast<double>(scale) * 1.07f);
    alpha = static_cast<float>(static_cast<double>(alpha) / 1.07f);
    // The corner moves 7 pixels up and left per zoom update: update 62 draws at (243, 143).
    const float moved = 7.0f * static_cast<float>(k - 61);
    platform::headless::ClearDrawCalls();
    Walk(game::typolist);
    const auto calls = Drawn(DrawCall::Kind::Text);
    ExpectLayers(calls, 250 - moved, 150 - moved, scale, alpha);
    EXPECT_NEAR(scale, 3 * std::pow(1.07, k - 61), 3e-5 * scale);
    EXPECT_NEAR(alpha, 0.3 / std::pow(1.07, k - 61), 2e-6);
    // The 111th update draws at about 0.0102, then leaves alpha below 0.01, and the text leaves
    // the list.
    EXPECT_EQ(game::typolist->Count(), k < 111 ? 1u : 0u);
  }
  // 3 × 1.07^50 ≈ 88.37 and 0.3 / 1.07^50 ≈ 0.0102.
  EXPECT_NEAR(scale, 88.37, 0.005);
  EXPECT_NEAR(alpha, 0.0102, 0.00005);
  EXPECT_LT(text->alpha, 0.01f);

  // The local Ref still holds the removed text, but walking the list no longer draws it.
  platform::headless::ClearDrawCalls();
  Walk(game::typolist);
  EXPECT_TRUE(Drawn(DrawCall::Kind::Text).empty());
}

TEST_F(FloatingTextTest, TheLaterTextOfAFrameLiesOnTop) {
  ttypo::create(100, 100, 255, 0, 100, "LEVEL 2");
  ttypo::create(100, 100, 255, 50, 0, "WATCH OUT!");
  // The list keeps creation order, so the later text's four layers come last and cover the
  // earlier.
  Walk(game::typolist);
  const auto calls = Drawn(DrawCall::Kind::Text);
  ASSERT_EQ(calls.size(), 8u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(calls[i].what, "LEVEL 2");
  for (int i = 4; i < 8; ++i) EXPECT_EQ(calls[i].what, "WATCH OUT!");
}

TEST_F(FloatingTextTest, LeavesItsColourAndOpacityWithRotationZeroAndScaleOne) {
  auto text = ttypo::create(300, 200, 255, 0, 100, "LEVEL 9");
  // Seventy updates reach the zoom phase, so the scale was not 1 while drawing, yet it is left at
  // 1.
  for (int k = 1; k <= 70; ++k) text->update();
  const float drawn = Drawn(DrawCall::Kind::Text).back().state.alpha;
  EXPECT_TRUE(DrawingStateLeftIs({.red = 255,
                                  .green = 0,
                                  .blue = 100,
                                  .alpha = drawn,
                                  .rotation = 0,
                                  .scale_x = 1,
                                  .scale_y = 1,
                                  .blend = platform::kBlendAlpha}));
}

}  // namespace
