// The player's trail: how long a ring lives at each difficulty, its fading
// course, the jitter of its place, and the colour it keeps.
#include "game/spielerfx.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/spieler.h"
#include "game/state.h"
#include "tests/game/support/game_fixture.h"
#include "tests/support/drawing_state.h"
#include "tests/support/drawn.h"
#include "tests/support/list_contents.h"

namespace {

using game::tspielerfx;
using game_testing::Walk;
using platform::DrawCall;
using testing_support::DrawingStateLeftIs;
using testing_support::Drawn;
using testing_support::ObjectsIn;

// Rings use the player's own picture, so this filter also counts the player's drawings, as the
// colour test below relies on.
constexpr const char* kRing = "incbin::bilder/spieler.png";

using TrailTest = game_testing::ObjectTest;

// The updates in which a ring is drawn, by the difficulty at its making.
constexpr int kUpdatesDrawn[16] = {3, 5, 8, 10, 13, 15, 17, 20, 22, 25, 27, 30, 33, 35, 38, 40};

// Walks the trail list until it is empty; the drawings of the ring, in order.
std::vector<DrawCall> Lifetime() {
  std::vector<DrawCall> draws;
  // The cap of 100 walks keeps the loop finite even if the list never empties.
  for (int k = 0; k < 100 && game::spielerfxlist->Count() > 0; ++k) {
    platform::headless::ClearDrawCalls();
    Walk(game::spielerfxlist);
    const auto drawn = Drawn(DrawCall::Kind::Image, kRing);
    draws.insert(draws.end(), drawn.begin(), drawn.end());
  }
  return draws;
}

TEST_F(TrailTest, LivesLongerTheHarderTheGame) {
  for (int hard = 1; hard <= 16; ++hard) {
    SCOPED_TRACE(hard);
    game_testing::ResetGameState();
    game::hard = static_cast<float>(hard);
    auto ring = tspielerfx::create(100, 100, 255);
    // The starting opacity is hard/20 worked out in double and stored as float; hard 16 gives 0.8.
    EXPECT_EQ(ring->alpha, static_cast<float>(hard / 20.0));
    const auto draws = Lifetime();
    EXPECT_EQ(static_cast<int>(draws.size()), kUpdatesDrawn[hard - 1]);
    ASSERT_FALSE(draws.empty());
    // Drawn before it fades: the first time at full starting opacity and size.
    EXPECT_EQ(draws[0].state.alpha, static_cast<float>(hard / 20.0));
    EXPECT_EQ(draws[0].state.scale_x, 1.0f);
  }
}

TEST_F(TrailTest, FadingCourseAtTheLowestAndHighestDifficulty) {
  game::hard = 1;
  tspielerfx::create(100, 100, 255);
  auto draws = Lifetime();
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_EQ(draws[0].state.alpha, 0.05f);
  EXPECT_FLOAT_EQ(draws[1].state.alpha, 0.03f);
  // 0.05 minus two steps of 0.02 in float leaves 0.0100000016, still above zero, so it is drawn a
  // third time.
  EXPECT_EQ(draws[2].state.alpha, 0.0100000016f);
  // Scale shrinks by 0.01 per drawing after the first.
  EXPECT_EQ(draws[1].state.scale_x, 0.99f);
  EXPECT_EQ(draws[2].state.scale_x, 0.98f);

  game::hard = 2;
  tspielerfx::create(100, 100, 255);
  draws = Lifetime();
  ASSERT_EQ(draws.size(), 5u);
  EXPECT_EQ(draws[0].state.alpha, 0.1f);

  game::hard = 16;
  tspielerfx::create(100, 100, 255);
  draws = Lifetime();
  ASSERT_EQ(draws.size(), 40u);
  // 40 drawings from 0.8: the last is at 0.8 - 39 × 0.02 = 0.02 and scale 1 - 0.39 = 0.61.
  EXPECT_NEAR(draws.back().state.scale_x, 0.61f, 1e-6);
  EXPECT_NEAR(draws.back().state.alpha, 0.02f, 1e-6);
  for (std::size_t k = 1; k <= draws.size(); ++k) {
    EXPECT_NEAR(draws[k - 1].state.scale_x, 1 - 0.01 * (k - 1), 1e-6) << k;
    EXPECT_NEAR(draws[k - 1].state.alpha, 0.8 - 0.02 * (k - 1), 1e-6) << k;
    EXPECT_EQ(draws[k - 1].state.scale_y, draws[k - 1].state.scale_x);
  }
}

TEST_F(TrailTest, StartingOpacityIsFixedWhenTheRingIsMade) {
  game::hard = 2;
  tspielerfx::create(100, 100, 255);
  // Raising hard after creation does not lengthen the life: still 5 drawings, as at hard 2.
  game::hard = 16;
  EXPECT_EQ(Lifetime().size(), 5u);
}

TEST_F(TrailTest, PlaceIsJitteredByMinusTwoToTwoOnEachAxis) {
  std::set<int> offsets_x, offsets_y;
  for (int seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE(seed);
    platform::SeedRnd(seed);
    auto ring = tspielerfx::create(100.5f, 200.25f, 0);
    platform::SeedRnd(seed);
    const int x_plus = platform::Rand(1, 3), x_minus = platform::Rand(1, 3);
    const int y_plus = platform::Rand(1, 3), y_minus = platform::Rand(1, 3);
    // Both coordinates plus a whole offset are exact in float, so equality holds.
    ASSERT_EQ(ring->x, static_cast<float>(100.5 + x_plus - x_minus));
    ASSERT_EQ(ring->y, static_cast<float>(200.25 + y_plus - y_minus));
    offsets_x.insert(x_plus - x_minus);
    offsets_y.insert(y_plus - y_minus);
  }
  // Over 200 seeds every offset from -2 to 2 turns up on both axes.
  const std::set<int> kAll = {-2, -1, 0, 1, 2};
  EXPECT_EQ(offsets_x, kAll);
  EXPECT_EQ(offsets_y, kAll);
}

TEST_F(TrailTest, KeepsTheColourItWasMadeInAfterThePlayerTurns) {
  game::hard = 16;  // a long-lived ring
  auto player = AddPlayer(512, 384);
  // The third update makes a ring from the second update's state, white with pol at its reset
  // value.
  for (int k = 0; k < 3; ++k) player->update();  // the third makes a white ring
  const auto rings = ObjectsIn<tspielerfx>(game::spielerfxlist);
  ASSERT_EQ(rings.size(), 1u);
  EXPECT_EQ(rings[0]->grey, 255);

  game::pol = -1;
  platform::headless::ClearDrawCalls();
  for (int k = 0; k < 5; ++k) {
    player->update();
    Walk(game::spielerfxlist);
  }
  // The white ring stays white; the player and the ring it made in its sixth
  // update, from the black fifth, are black.
  int white = 0, black = 0;
  for (const DrawCall& d : Drawn(DrawCall::Kind::Image, kRing)) {
    if (d.state.red == 255) ++white;
    if (d.state.red == 0) ++black;
  }
  // The white ring is walked five times. The black total is the player's five drawings plus three
  // walks of the ring made in update 6 (walks in updates 6, 7 and 8).
  EXPECT_EQ(white, 5);
  EXPECT_EQ(black, 5 + 3);
  const auto now = ObjectsIn<tspielerfx>(game::spielerfxlist);
  ASSERT_EQ(now.size(), 2u);
  EXPECT_EQ(now[0]->grey, 255);
  EXPECT_EQ(now[1]->grey, 0);
}

TEST_F(TrailTest, LeavesRotationZeroScaleOneItsOpacityAndGrey) {
  game::hard = 6;
  // A rotation left by an earlier drawing; the ring must still draw at 0.
  platform::SetRotation(30);
  auto ring = tspielerfx::create(300, 300, 255);
  ring->update();
  ring->update();
  const auto draws = Drawn(DrawCall::Kind::Image, kRing);
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].state.rotation, 0.0f);
  // The ring leaves its own grey and opacity but puts rotation and scale back to 0 and 1.
  EXPECT_TRUE(DrawingStateLeftIs({.red = 255,
                                  .green = 255,
                                  .blue = 255,
                                  .alpha = draws[1].state.alpha,
                                  .rotation = 0,
                                  .scale_x = 1,
                                  .scale_y = 1,
                                  .blend = platform::kBlendAlpha}));
}

}  // namespace
