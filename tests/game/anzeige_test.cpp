// The status display: its layout in each build, the 401-step fade after an
// event, and the values it shows after a collected ball.
#include "game/anzeige.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/extra.h"
#include "game/settings.h"
#include "game/state.h"
#include "tests/game/support/game_fixture.h"
#include "tests/support/drawing_state.h"
#include "tests/support/drawn.h"

namespace {

using platform::DrawCall;
using platform::Ref;
using testing_support::DrawingStateLeftIs;
using testing_support::Drawn;

// The value the fade ends on: 400 float steps of 0.002 from 1.0 leave 0.20000583, just above 0.2,
// so a 401st step takes it to this.
constexpr float kFadedOut = 0.1980058252811432f;

class StatusDisplayTest : public game_testing::ObjectTest {
 protected:
  // Draws one frame's display and returns its texts.
  std::vector<DrawCall> Frame() {
    // Clearing first keeps Drawn to this frame's calls alone.
    platform::headless::ClearDrawCalls();
    display_->update();
    return Drawn(DrawCall::Kind::Text);
  }
  Ref<game::tanzeige> display_ = platform::New<game::tanzeige>();
};

// One expected text line; grey is the one value expected for red, green and blue alike.
struct Line {
  const char* text;
  float x, y;
  int grey;
  bool current_chain;  // drawn at twice the opacity
};

// Builds with kCredit set leave out the max score block. Lines in a block are 20 apart and blocks
// 40 apart.
std::vector<Line> ExpectedLayout(const char* best_score, const char* best_chain, const char* chain) {
  std::vector<Line> lines;
  if (!game::settings::kCredit) {
    lines.push_back({"MAX SCORE", 20, 100, 255, false});
    lines.push_back({best_score, 20, 120, 0, false});
  }
  lines.push_back({"MAX LEVEL", 20, 160, 255, false});
  lines.push_back({best_chain, 20, 180, 0, false});
  lines.push_back({"LEVEL", 20, 220, 255, true});
  lines.push_back({chain, 20, 240, 0, true});
  return lines;
}

// Texts are compared in draw order. Every line is drawn at scale 2 with no rotation, and the LEVEL
// block uses chain_alpha instead of alpha.
void ExpectLayout(const std::vector<DrawCall>& texts, const std::vector<Line>& lines, float alpha, float chain_alpha) {
  ASSERT_EQ(texts.size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(lines[i].text);
    EXPECT_EQ(texts[i].what, lines[i].text);
    EXPECT_EQ(texts[i].x, lines[i].x);
    EXPECT_EQ(texts[i].y, lines[i].y);
    EXPECT_EQ(texts[i].state.red, lines[i].grey);
    EXPECT_EQ(texts[i].state.green, lines[i].grey);
    EXPECT_EQ(texts[i].state.blue, lines[i].grey);
    EXPECT_EQ(texts[i].state.alpha, lines[i].current_chain ? chain_alpha : alpha);
    EXPECT_EQ(texts[i].state.scale_x, 2.0f);
    EXPECT_EQ(texts[i].state.scale_y, 2.0f);
    EXPECT_EQ(texts[i].state.rotation, 0.0f);
  }
}

// Values are cut, not rounded: 55.9 shows as "55" and 10.7 as "10". The chain is drawn at 0.6,
// twice 0.3. The rotation of 45 must not reach the texts.
TEST_F(StatusDisplayTest, LaysOutLabelsAndTruncatedValuesInTheBuildsBlocks) {
  game::maxscore = 55.9f;
  game::maxcombo = 10;
  game::combo = 10.7f;
  game::anzeigealpha = 0.3f;
  platform::SetRotation(45);  // whatever the drawing before left
  ExpectLayout(Frame(), ExpectedLayout("55", "10", "10"), 0.3f, 0.6f);
}

// With nothing set, the display starts at 1.0, and the chain's doubled opacity is held to 1.
TEST_F(StatusDisplayTest, FirstFrameShowsZerosFullyOpaque) {
  ExpectLayout(Frame(), ExpectedLayout("0", "0", "0"), 1.0f, 1.0f);
}

TEST_F(StatusDisplayTest, LeavesScaleOneRotationZeroBlackAndTheChainsOpacity) {
  game::anzeigealpha = 0.3f;
  Frame();
  // The state left behind is the last text's: black, at the chain's opacity 0.6.
  EXPECT_TRUE(DrawingStateLeftIs({.red = 0,
                                  .green = 0,
                                  .blue = 0,
                                  .alpha = 0.6f,
                                  .rotation = 0,
                                  .scale_x = 1,
                                  .scale_y = 1,
                                  .blend = platform::kBlendAlpha}));
}

// Each frame draws with the opacity it starts with and then steps once, so frame n shows the value
// from before step n.
TEST_F(StatusDisplayTest, FadesIn401StepsAndKeepsTheChainOpaqueThroughFrame251) {
  std::vector<float> best_alpha, chain_alpha;  // as drawn in frames 1, 2, ...
  int steps = 0;
  for (int frame = 1; frame <= 420; ++frame) {
    const float before = game::anzeigealpha;
    const auto texts = Frame();
    best_alpha.push_back(texts.front().state.alpha);
    chain_alpha.push_back(texts.back().state.alpha);
    // Each change must come in the next frame after the last one, starting from frame 1, with no
    // gap.
    if (game::anzeigealpha != before) {
      ASSERT_EQ(steps, frame - 1) << "the fade paused and went on";
      ++steps;
    }
  }
  EXPECT_EQ(steps, 401);
  EXPECT_EQ(game::anzeigealpha, kFadedOut);
  EXPECT_EQ(best_alpha[0], 1.0f);
  EXPECT_EQ(best_alpha[400], 0.20000582933425903f);
  EXPECT_EQ(best_alpha[401], kFadedOut);  // frame 402
  EXPECT_EQ(best_alpha[419], kFadedOut);

  // Twice 0.5000064 is still at least 1, so the chain stays fully opaque. Frame 252 starts from
  // 0.498 and draws the chain at 0.996.
  EXPECT_EQ(best_alpha[250], 0.5000064373016357f);  // frame 251
  for (int frame = 1; frame <= 251; ++frame) ASSERT_EQ(chain_alpha[frame - 1], 1.0f) << frame;
  EXPECT_EQ(chain_alpha[251], 0.9960128664970398f);  // frame 252: 0.996
  EXPECT_EQ(chain_alpha[401], 2 * kFadedOut);        // 0.396 from frame 402 on
}

// At exactly 0.2 no step is taken. One float above it, a single step subtracts 0.002, worked in
// double.
TEST_F(StatusDisplayTest, FadeStopsStrictlyAtPointTwo) {
  game::anzeigealpha = 0.2f;
  Frame();
  EXPECT_EQ(game::anzeigealpha, 0.2f);
  const float just_above = std::nextafter(0.2f, 1.0f);
  game::anzeigealpha = just_above;
  Frame();
  EXPECT_EQ(game::anzeigealpha, static_cast<float>(static_cast<double>(just_above) - 0.002f));
}

// Setting 1.0 after 200 steps brings back the whole course of 401 steps, not the 201 left.
TEST_F(StatusDisplayTest, ResetMidFadeStartsTheCourseAgain) {
  for (int frame = 0; frame < 200; ++frame) Frame();
  game::anzeigealpha = 1.0f;
  int steps = 0;
  for (int frame = 0; frame < 450; ++frame) {
    const float before = game::anzeigealpha;
    Frame();
    if (game::anzeigealpha != before) ++steps;
  }
  EXPECT_EQ(steps, 401);
  EXPECT_EQ(game::anzeigealpha, kFadedOut);
}

TEST_F(StatusDisplayTest, ShowsTheCollectedChainOfTenInTheNextFrame) {
  AddPlayer(512, 384);
  game::combo = 9;
  game::maxcombo = 9;
  game::maxscore = 45;
  // 450 frames is more than the 401 steps, so the fade is over.
  for (int frame = 0; frame < 450; ++frame) Frame();  // faded out

  // The display draws before the ball of its frame is collected.
  auto ball = game::textra::create(0, 0.5f);
  // The ball is placed 10 pixels right of the player at (512, 384), close enough that its update
  // collects it.
  ball->x = 522;
  ball->y = 384;
  ExpectLayout(Frame(), ExpectedLayout("45", "9", "9"), kFadedOut, 2 * kFadedOut);
  ball->update();
  ASSERT_EQ(game::combo, 10.0f) << "not collected";
  // Collecting the chain's tenth ball adds 10 to the score (45 to 55), raises the best chain to
  // 10, and restarts the fade at full opacity.
  ExpectLayout(Frame(), ExpectedLayout("55", "10", "10"), 1.0f, 1.0f);
}

}  // namespace
