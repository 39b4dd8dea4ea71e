// The ball: its pull, drawing, grow-in and pulse, the field limits, and the
// collect with its effects on difficulty, chain, best values and interval.
#include "game/extra.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/boom.h"
#include "game/settings.h"
#include "game/state.h"
#include "game/typo.h"
#include "tests/game/support/game_fixture.h"
#include "tests/support/drawing_state.h"
#include "tests/support/drawn.h"
#include "tests/support/list_contents.h"

namespace {

using game::textra;
using platform::DrawCall;
using platform::Ref;
using testing_support::DrawingStateLeftIs;
using testing_support::Drawn;
using testing_support::ObjectsIn;

constexpr const char* kBall = "incbin::bilder/extra.png";
constexpr const char* kRing = "incbin::bilder/boom2.png";

// The lowest spawn interval that collected balls can bring, by build.
constexpr int kLowestInterval = game::settings::kCredit ? 60 : 120;

// Helpers for balls placed by hand, plus a player at a fixed place for the collect tests.
class BallTest : public game_testing::ObjectTest {
 protected:
  // A ball at rest at (x, y), as create makes it.
  static Ref<textra> BallAt(float x, float y, int charge, float force = 0.5f) {
    // create draws a random position and adds the ball to extralist; the two lines below overwrite
    // that position.
    auto ball = textra::create(charge, force);
    ball->x = x;
    ball->y = y;
    return ball;
  }

  // A player at (512, 384) and a ball touching it, 10 pixels to its right.
  Ref<textra> BallOnPlayer(int charge = 0) {
    AddPlayer(512, 384);
    return BallAt(522, 384, charge, 0.5f);
  }
};

// create draws x first, from 50..974, then y, from 50..718, stores them as whole numbers, and adds
// each ball to extralist, hence 200 after 200 seeds.
TEST_F(BallTest, NewBallStandsOnWholePixelsInsideTheField) {
  for (int seed = 1; seed <= 200; ++seed) {
    platform::SeedRnd(seed);
    auto ball = textra::create(1, 3.5f);
    platform::SeedRnd(seed);
    const int x = platform::Rand(50, 974), y = platform::Rand(50, 718);
    ASSERT_EQ(ball->x, static_cast<float>(x)) << seed;
    ASSERT_EQ(ball->y, static_cast<float>(y)) << seed;
    ASSERT_EQ(ball->charge, 1);
    ASSERT_EQ(ball->force, 3.5f);
  }
  EXPECT_EQ(game::extralist->Count(), 200u);
}

// The first update sets the speed but leaves x at 100. The second moves x by less than that speed
// and adds a new pull. Both values are exact float results, so any change to the order of move and
// pull, or to where the distance is measured, breaks them.
TEST_F(BallTest, PullUsesTheDistanceMeasuredBeforeTheMove) {
  // A white ball at rest, a white player 100 pixels to its right.
  game::spielerx = 200;
  game::spielery = 100;
  auto ball = BallAt(100, 100, 0, 0.5f);
  ball->update();
  EXPECT_EQ(ball->x, 100.0f);
  EXPECT_EQ(ball->spx, 0.00499999989f);
  ball->update();
  EXPECT_EQ(ball->x, 100.004753f);
  EXPECT_EQ(ball->spx, 0.0097497618f);
  EXPECT_EQ(ball->y, 100.0f);
  EXPECT_EQ(ball->spy, 0.0f);
}

// Charge 0 with pol 1 and charge 1 with pol -1 pull the ball towards the player; the other two
// push it away. A charge-0 ball draws with grey 255 and a charge-1 ball with grey 0.
TEST_F(BallTest, EqualColoursAttractAndDifferentColoursRepel) {
  struct Case {
    int charge, pol, grey;
    bool towards;
  };
  const Case kCases[] = {{0, 1, 255, true}, {0, -1, 255, false}, {1, 1, 0, false}, {1, -1, 0, true}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "charge " << c.charge << " pol " << c.pol);
    game_testing::ResetGameState();
    platform::headless::ClearDrawCalls();
    game::pol = c.pol;
    game::spielerx = 400;
    game::spielery = 300;
    platform::SetRotation(40);  // whatever the drawing before left
    auto ball = BallAt(100, 200, c.charge, 2);
    ball->update();
    // Player to the right and below: the pull is positive on both axes.
    EXPECT_EQ(ball->spx > 0, c.towards);
    EXPECT_EQ(ball->spy > 0, c.towards);

    // The log holds only this update's calls, since it was cleared at the start of the case: the
    // line to the player first, then the ball.
    const auto& log = platform::headless::DrawCalls();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].kind, DrawCall::Kind::Line);
    EXPECT_EQ(log[0].x, 100.0f);
    EXPECT_EQ(log[0].y, 200.0f);
    EXPECT_EQ(log[0].x2, 400.0f);
    EXPECT_EQ(log[0].y2, 300.0f);
    EXPECT_EQ(log[0].state.red, c.grey);
    // The line is drawn at opacity 0.2 and rotation 0, although rotation 40 was left over before
    // the update.
    EXPECT_EQ(log[0].state.alpha, 0.2f);
    EXPECT_EQ(log[0].state.rotation, 0.0f);
    EXPECT_EQ(log[1].what, kBall);
    EXPECT_EQ(log[1].state.red, c.grey);
    EXPECT_EQ(log[1].state.green, c.grey);
    EXPECT_EQ(log[1].state.blue, c.grey);
    EXPECT_EQ(log[1].state.alpha, 1.0f);
    EXPECT_EQ(log[1].state.rotation, 0.0f);
    EXPECT_EQ(log[1].state.scale_x, 0.01f);
    EXPECT_EQ(log[1].state.scale_y, 0.01f);

    EXPECT_TRUE(DrawingStateLeftIs({.red = c.grey,
                                    .green = c.grey,
                                    .blue = c.grey,
                                    .alpha = 1,
                                    .rotation = 0,
                                    .scale_x = 1,
                                    .scale_y = 1,
                                    .blend = platform::kBlendAlpha}));
  }
}

// Scale is 0.01 in the first draw and rises strictly through update 33. From update 34 on, the
// value reached is kept unchanged, even though it is above 1.
TEST_F(BallTest, GrowsInOver33UpdatesThenKeepsItsScale) {
  auto ball = BallAt(100, 100, 0, 0.5f);
  for (int k = 0; k < 40; ++k) ball->update();
  const auto draws = Drawn(DrawCall::Kind::Image, kBall);
  ASSERT_EQ(draws.size(), 40u);
  EXPECT_EQ(draws[0].state.scale_x, 0.01f);
  for (int k = 2; k <= 33; ++k) EXPECT_GT(draws[k - 1].state.scale_x, draws[k - 2].state.scale_x) << k;
  EXPECT_EQ(draws[32].state.scale_x, 0.8756499f);
  for (int k = 34; k <= 40; ++k) EXPECT_EQ(draws[k - 1].state.scale_x, 1.0069973f) << k;
  EXPECT_EQ(ball->scale, 1.0069973f);
}

TEST_F(BallTest, PulsesWithAPeriodOf104Updates) {
  auto ball = BallAt(100, 100, 1, 0.5f);
  std::vector<float> drawn;  // the opacity each update set for the ball
  for (int k = 1; k <= 260; ++k) {
    // Recorded before the update, this is the opacity that update draws.
    drawn.push_back(ball->alpha);
    ball->update();
    // These samples fall inside each half-period: falling before the 52nd update, rising before
    // the 104th, falling again after it.
    if (k == 51 || k == 103 || k == 155) {
      EXPECT_EQ(ball->alphastep, k == 103 ? 0.01f : -0.01f) << k;
    }
  }
  const auto draws = Drawn(DrawCall::Kind::Image, kBall);
  ASSERT_EQ(draws.size(), 260u);
  // Each drawn opacity is the ball's own opacity capped at 1.
  for (int k = 1; k <= 260; ++k) ASSERT_EQ(draws[k - 1].state.alpha, std::min(drawn[k - 1], 1.0f)) << k;

  EXPECT_EQ(drawn[0], 1.0f);
  // 1 minus 51 steps of 0.01 gives 0.49. The next 52 steps of +0.01 give 1.01 at the 104th update.
  EXPECT_NEAR(drawn[51], 0.49f, 1e-5);   // the 52nd update
  EXPECT_NEAR(drawn[103], 1.01f, 1e-5);  // the 104th, shown fully opaque
  EXPECT_EQ(draws[103].state.alpha, 1.0f);
  for (int k = 2; k <= 52; ++k) EXPECT_LT(drawn[k - 1], drawn[k - 2]) << k;
  for (int k = 53; k <= 104; ++k) EXPECT_GT(drawn[k - 1], drawn[k - 2]) << k;
  for (int k = 1; k <= 156; ++k) EXPECT_NEAR(drawn[k + 103], drawn[k - 1], 1e-5) << k;
}

// A ball exactly on a limit (-20, 1044, -20, 788) stays, and half a pixel beyond it leaves. A ball
// at rest does not move in its first update, so the position checked is the one given here.
TEST_F(BallTest, LeavesOnlyBeyondTheStrictFieldLimits) {
  struct Case {
    float x, y;
    bool stays;
  };
  const Case kCases[] = {{-20, 300, true}, {-20.5f, 300, false}, {1044, 300, true}, {1044.5f, 300, false},
                         {300, -20, true}, {300, -20.5f, false}, {300, 788, true},  {300, 788.5f, false}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    game_testing::ResetGameState();
    auto ball = BallAt(c.x, c.y, 0);
    platform::headless::ClearDrawCalls();
    ball->update();
    EXPECT_EQ(game::extralist->Count(), c.stays ? 1u : 0u);
    EXPECT_EQ(Drawn(DrawCall::Kind::Image, kBall).size(), 1u);  // drawn in the update it leaves, too
  }
}

TEST_F(BallTest, FirstCollectOfAGame) {
  for (int charge : {0, 1}) {
    SCOPED_TRACE(charge);
    game_testing::ResetGameState();
    // Starts below 1 to show that a collect raises it to 1.
    game::anzeigealpha = 0.4f;
    auto ball = BallOnPlayer(charge);
    platform::SeedRnd(9);
    ball->update();
    // Takes the next number after the collect, then replays 180 draws (thirty particles of six
    // each). A match shows that this update drew only the particles' numbers.
    const int next_draw = platform::Rand(0, 1 << 30);
    platform::SeedRnd(9);
    for (int i = 0; i < 180; ++i) platform::Rand(1, 2);  // six per particle
    EXPECT_EQ(platform::Rand(0, 1 << 30), next_draw);

    EXPECT_EQ(game::hard, 2.0f);
    EXPECT_EQ(game::combo, 1.0f);
    EXPECT_EQ(game::maxcombo, 1);
    EXPECT_EQ(game::maxscore, 1.0f);
    EXPECT_EQ(game::anzeigealpha, 1.0f);
    EXPECT_EQ(game::levelziel, 300);
    EXPECT_EQ(game::extralist->Count(), 0u);

    const auto texts = ObjectsIn<game::ttypo>(game::typolist);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text, "LEVEL 1");
    // The text appears 40 pixels left of and 50 above the player at (512, 384).
    EXPECT_EQ(texts[0]->x, 472.0f);
    EXPECT_EQ(texts[0]->y, 334.0f);
    EXPECT_EQ(texts[0]->red, 255);
    EXPECT_EQ(texts[0]->green, 0);
    EXPECT_EQ(texts[0]->blue, 100);

    const auto particles = ObjectsIn<game::tboom>(game::boomlist);
    ASSERT_EQ(particles.size(), 30u);
    for (const auto& p : particles) {
      EXPECT_EQ(p->x, 522.0f);
      EXPECT_EQ(p->y, 384.0f);
      // Particles start at the ball's position and take the ball's grey, and all use the ball's
      // ring image.
      EXPECT_EQ(p->grey, charge == 0 ? 255 : 0);
      EXPECT_EQ(p->image.get(), ball->boomimage.get());
      EXPECT_EQ(p->image->source, kRing);
    }
  }
}

// Placed within reach of the player before its first update, the ball is drawn once at its
// starting scale of 0.01, collected, and removed.
TEST_F(BallTest, CollectInItsFirstUpdateWhileStillADot) {
  AddPlayer(512, 384);
  platform::SeedRnd(4);
  auto ball = textra::create(0, 0.5f);
  ball->x = 520;
  ball->y = 390;
  ball->update();
  const auto draws = Drawn(DrawCall::Kind::Image, kBall);
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].state.scale_x, 0.01f);
  EXPECT_EQ(game::combo, 1.0f);
  EXPECT_EQ(game::extralist->Count(), 0u);
}

// A ball both past the right limit and touching the player is collected exactly once: one burst,
// one text, one step of difficulty, and only this ball removed.
TEST_F(BallTest, CollectWhileLeavingTheFieldCountsOnceWithAllItsEffects) {
  AddPlayer(1060, 300);
  auto ball = BallAt(1050, 300, 0);  // beyond x 1044
  auto other = BallAt(500, 500, 1);
  ball->update();
  const auto left = ObjectsIn<textra>(game::extralist);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].get(), other.get());
  EXPECT_EQ(game::combo, 1.0f);
  EXPECT_EQ(game::hard, 2.0f);
  EXPECT_EQ(game::boomlist->Count(), 30u);
  EXPECT_EQ(game::typolist->Count(), 1u);
}

TEST_F(BallTest, DifficultyRisesToSixteenThenTheIntervalShrinks) {
  struct Case {
    float hard;
    int levelziel;
    float hard_after;
    int levelziel_after;
  };
  // Difficulty rises by 1 per collect up to 16. The interval drops by 20 only when difficulty was
  // already 16 before the collect, and never below kLowestInterval.
  const Case kCases[] = {
      {1, 300, 2, 300},
      {14, 120, 15, 120},
      {15, 300, 16, 300},  // the test comes before the rise
      {16, 300, 16, 280},
      {16, kLowestInterval + 20, 16, kLowestInterval},
      {16, kLowestInterval, 16, kLowestInterval},
      {16, 120, 16, game::settings::kCredit ? 100 : 120},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "hard " << c.hard << " levelziel " << c.levelziel);
    game_testing::ResetGameState();
    game::hard = c.hard;
    game::levelziel = c.levelziel;
    BallOnPlayer()->update();
    ASSERT_EQ(game::combo, 1.0f) << "not collected";
    EXPECT_EQ(game::hard, c.hard_after);
    EXPECT_EQ(game::levelziel, c.levelziel_after);
  }
}

// From an interval of 300, steps of 20 reach 120 after 9 balls and 60 after 12. The ball that
// leaves the interval unchanged is collected too, so the chain is one more than the count. The cap
// of 20 ends the loop.
TEST_F(BallTest, IntervalReachesItsLowestAfterNineBallsAtTopDifficulty) {
  AddPlayer(512, 384);
  game::hard = 16;
  int balls = 0;
  while (balls < 20) {
    const int before = game::levelziel;
    BallAt(522, 384, 0)->update();
    if (game::levelziel == before) break;
    ++balls;
  }
  EXPECT_EQ(balls, game::settings::kCredit ? 12 : 9);
  EXPECT_EQ(game::levelziel, kLowestInterval);
  EXPECT_EQ(game::combo, static_cast<float>(balls + 1));
}

TEST_F(BallTest, BestValuesFollowOnlyAChainLongerThanTheBest) {
  struct Case {
    float combo;
    int maxcombo;
    float maxscore;
    int maxcombo_after;
    float maxscore_after;
    const char* text;
  };
  // Each collect adds 1 to the chain. Best values change only when the new chain is above the
  // best, and maxscore then adds the new chain, for example 45 + 10 = 55. The text shows the new
  // chain.
  const Case kCases[] = {
      {0, 0, 0, 1, 1, "LEVEL 1"},
      {1, 1, 1, 2, 3, "LEVEL 2"},
      {2, 2, 3, 3, 6, "LEVEL 3"},
      {9, 9, 45, 10, 55, "LEVEL 10"},
      {99, 99, 4950, 100, 5050, "LEVEL 100"},
      {4, 5, 99, 5, 99, "LEVEL 5"},  // equal to the best: both stay
      {2, 7, 28, 7, 28, "LEVEL 3"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    game_testing::ResetGameState();
    game::combo = c.combo;
    game::maxcombo = c.maxcombo;
    game::maxscore = c.maxscore;
    BallOnPlayer()->update();
    EXPECT_EQ(game::maxcombo, c.maxcombo_after);
    EXPECT_EQ(game::maxscore, c.maxscore_after);
    const auto texts = ObjectsIn<game::ttypo>(game::typolist);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text, c.text);
  }
}

// A ball exactly on the player's point, at distance 0 and with force 8, is updated twice, with and
// without a player object and for every charge and pol. Speed and position must stay finite.
TEST_F(BallTest, CentreOnThePlayerKeepsTheVelocityFinite) {
  for (bool with_player : {false, true}) {
    for (int charge : {0, 1}) {
      for (int pol : {1, -1}) {
        SCOPED_TRACE(testing::Message() << "player " << with_player << " charge " << charge << " pol " << pol);
        game_testing::ResetGameState();
        game::pol = pol;
        if (with_player) AddPlayer(400, 300);
        game::spielerx = 400;
        game::spielery = 300;
        auto ball = BallAt(400, 300, charge, 8);
        ball->update();
        ball->update();
        EXPECT_TRUE(std::isfinite(ball->spx));
        EXPECT_TRUE(std::isfinite(ball->spy));
        EXPECT_TRUE(std::isfinite(ball->x));
        EXPECT_TRUE(std::isfinite(ball->y));
      }
    }
  }
}

}  // namespace
