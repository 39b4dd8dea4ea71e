// The enemy: how long it lives and where it acts on the player, its halo,
// its drawing, the four kinds of pull with their guards, and the hit.
#include "game/gegner.h"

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

using game::tgegner;
using platform::DrawCall;
using platform::Ref;
using testing_support::DrawingStateLeftIs;
using testing_support::Drawn;
using testing_support::ObjectsIn;

// The image names that the draw log records for the enemy's star, its halo and the particles of
// its burst. The tests below pick draw calls out by these names.
constexpr const char* kStar = "incbin::bilder/gegner.png";
constexpr const char* kHalo = "incbin::bilder/warning.png";
constexpr const char* kShard = "incbin::bilder/boom.png";

using EnemyTest = game_testing::ObjectTest;

// An enemy standing still at (x, y), as create makes it.
Ref<tgegner> EnemyAt(float x, float y, int charge, float force = 1) {
  // create takes the position, then the velocity, then force and charge. A zero velocity leaves
  // the enemy standing, so an update only draws it and pulls the player.
  return tgegner::create(x, y, 0, 0, force, charge);
}

// One axis of the pull between an enemy and the player, by the rule:
// ((enemy - player) / dist) / (dist / force), dist as the enemy stores it.
struct Pull {
  // Kept in double, so that Plus can add it to a float velocity and round only once.
  double x, y;
};
Pull PullOf(float ex, float ey, float px, float py, float force) {
  const double dx = static_cast<double>(ex) - px, dy = static_cast<double>(ey) - py;
  // The distance is rounded to float and then used in double. Enemy (300, 300) and player (340,
  // 330) give dx -40, dy -30 and dist 50. With force 2 that is (-0.8 / 25, -0.6 / 25) = (-0.032,
  // -0.024).
  const double dist = static_cast<float>(std::sqrt(dx * dx + dy * dy));
  return {(dx / dist) / (dist / force), (dy / dist) / (dist / force)};
}

// Adds in double and rounds to float once, so an expected velocity can be compared exactly with
// EXPECT_EQ.
float Plus(float a, double b) { return static_cast<float>(a + b); }

// ---- Lifetime and zone ------------------------------------------------------

struct Crossing {
  // name labels the trace. x, y is a start 100 pixels beyond an edge of the 1024 x 768 screen.
  // spx, spy is one pixel per update inward. horizontal marks the two side-to-side crossings.
  const char* name;
  float x, y, spx, spy;
  bool horizontal;
};

const Crossing kCrossings[] = {
    {"left to right", -100, 300, 1, 0, true},
    {"right to left", 1124, 300, -1, 0, true},
    {"top to bottom", 300, -100, 0, 1, false},
    {"bottom to top", 300, 868, 0, -1, false},
};

struct Frames {
  // The first and last update, counted from 1, in which the player's velocity changed.
  int first, last;
};

// The updates in which an enemy on a wave's path acts on the player.
Frames ZoneFrames(bool horizontal, int charge) {
  // After update n the enemy stands at start + n. From x -100, the strict zone 25 < x < 999 holds
  // from x 26 (update 126) to x 998 (update 1098). With kCredit, a white enemy uses the screen 0 <
  // x < 1024 instead, so updates 101 to 1123. Vertically the far bound is 743 or 768, hence 842
  // and 867.
  if (charge == 0 && game::settings::kCredit) return horizontal ? Frames{101, 1123} : Frames{101, 867};
  return horizontal ? Frames{126, 1098} : Frames{126, 842};
}

TEST_F(EnemyTest, ActsInsideTheZoneAndLeavesBeyondTheFarEdgeDrawnToTheEnd) {
  for (const Crossing& c : kCrossings) {
    for (int charge : {0, 1}) {
      SCOPED_TRACE(std::string(c.name) + (charge ? ", black" : ", white"));
      game_testing::ResetGameState();
      game::pol = charge == 0 ? 1 : -1;  // attraction: no guard applies
      platform::headless::ClearDrawCalls();
      tgegner::create(c.x, c.y, c.spx, c.spy, 1, charge);

      int first = 0, last = 0, acting = 0, removed_in = 0, draws = 0;
      // Stops at the update that empties the list; 1300 bounds the loop if the enemy never leaves.
      for (int update = 1; update <= 1300 && removed_in == 0; ++update) {
        // The player's velocity is zeroed before each walk, so any change comes from this update's
        // pull.
        game::spielerspx = 0;
        game::spielerspy = 0;
        game_testing::Walk(game::gegnerlist);
        draws += static_cast<int>(Drawn(DrawCall::Kind::Image, kStar).size());
        platform::headless::ClearDrawCalls();
        if (game::spielerspx != 0 || game::spielerspy != 0) {
          if (first == 0) first = update;
          last = update;
          ++acting;
        }
        // Removal happens one pixel past the mirrored start point: x 1125 after 1225 updates from
        // -100, or y 869 after 969 updates.
        if (game::gegnerlist->Count() == 0) removed_in = update;
      }
      const Frames zone = ZoneFrames(c.horizontal, charge);
      EXPECT_EQ(first, zone.first);
      EXPECT_EQ(last, zone.last);
      EXPECT_EQ(acting, zone.last - zone.first + 1);
      EXPECT_EQ(removed_in, c.horizontal ? 1225 : 969);
      // The star is drawn in every update, including the one that removes the enemy.
      EXPECT_EQ(draws, removed_in);
    }
  }
}

TEST_F(EnemyTest, ZoneLimitsAreStrict) {
  struct Place {
    float x, y;
  };
  // On the border of the zone 25..999 x 25..743: the game's enemies do nothing
  // there; a white enemy of the second build still acts (its zone is the screen).
  const Place kOnTheBorder[] = {{25, 300}, {999, 300}, {300, 25}, {300, 743}};
  for (int charge : {0, 1}) {
    for (const Place& p : kOnTheBorder) {
      SCOPED_TRACE(testing::Message() << "charge " << charge << " at " << p.x << "," << p.y);
      game_testing::ResetGameState();
      game::pol = charge == 0 ? 1 : -1;
      auto enemy = EnemyAt(p.x, p.y, charge);
      enemy->update();
      // Only a white enemy with kCredit still acts on the border, because its zone is the whole
      // screen.
      const bool acts = charge == 0 && game::settings::kCredit;
      EXPECT_EQ(game::spielerspx != 0 || game::spielerspy != 0, acts);
      EXPECT_EQ(Drawn(DrawCall::Kind::Line).size(), 1u);  // the line is drawn all the same
      platform::headless::ClearDrawCalls();
    }
  }
  // Just inside, every enemy acts; at the screen's own edge none does.
  for (int charge : {0, 1}) {
    game_testing::ResetGameState();
    game::pol = charge == 0 ? 1 : -1;
    // 25.5 and 742.5 lie just inside the strict bounds on both axes.
    EnemyAt(25.5f, 742.5f, charge)->update();
    EXPECT_NE(game::spielerspx, 0.0f) << charge;
    game_testing::ResetGameState();
    game::pol = charge == 0 ? 1 : -1;
    // x 0 is outside even the screen zone, so no charge acts there.
    EnemyAt(0, 300, charge)->update();
    EXPECT_EQ(game::spielerspx, 0.0f) << charge;
  }
}

TEST_F(EnemyTest, NewEnemyAtItsStartPointIsNotRemoved) {
  for (const Crossing& c : kCrossings) {
    SCOPED_TRACE(c.name);
    game_testing::ResetGameState();
    tgegner::create(c.x, c.y, c.spx, c.spy, 1, 0);
    // After one update the enemy is one pixel inward from its start, so it is not past its removal
    // bound and the list keeps it.
    game_testing::Walk(game::gegnerlist);
    EXPECT_EQ(game::gegnerlist->Count(), 1u);
  }
}

// ---- Halo and drawing -----------------------------------------------------------

TEST_F(EnemyTest, HaloPulsesInOpacityEvery64UpdatesAndInScaleByForce) {
  for (float force : {1.0f, 16.0f}) {
    SCOPED_TRACE(force);
    game_testing::ResetGameState();
    platform::headless::ClearDrawCalls();
    auto enemy = EnemyAt(200, 200, 0, force);
    // The length of the scale cycle in updates, 20 * force + 2: 22 for force 1 and 322 for force
    // 16.
    const int cycle = static_cast<int>(20 * force + 2);
    // At least 129 updates, to reach alpha(128). cycle + 2 updates are needed to reach scale(cycle
    // + 2).
    const int updates = std::max(cycle + 2, 129);
    for (int update = 0; update < updates; ++update) enemy->update();

    const auto halo = Drawn(DrawCall::Kind::Image, kHalo);
    // One halo per update.
    ASSERT_EQ(halo.size(), static_cast<std::size_t>(updates));
    for (const DrawCall& d : halo) {
      ASSERT_EQ(d.state.red, 255);
      ASSERT_EQ(d.state.green, 50);
      ASSERT_EQ(d.state.blue, 0);
      ASSERT_EQ(d.state.rotation, 0.0f);
    }
    // Updates count from 1, the draw log from 0.
    auto alpha = [&](int update) { return halo[update - 1].state.alpha; };
    auto scale = [&](int update) { return halo[update - 1].state.scale_x; };

    // Opacity starts at 0.1 and rises 0.01 per update to 0.41 at update 32. It then falls for 32
    // updates to 0.09 at update 64, and restarts at 0.1 in update 65.
    EXPECT_EQ(alpha(1), 0.1f);
    EXPECT_NEAR(alpha(32), 0.41f, 1e-5);
    EXPECT_NEAR(alpha(64), 0.09f, 1e-5);
    EXPECT_EQ(alpha(65), 0.1f);
    for (int update = 2; update <= 32; ++update) EXPECT_GT(alpha(update), alpha(update - 1)) << update;
    for (int update = 33; update <= 64; ++update) EXPECT_LT(alpha(update), alpha(update - 1)) << update;
    for (int update = 1; update <= 64; ++update) EXPECT_FLOAT_EQ(alpha(update + 64), alpha(update)) << update;

    // Scale grows by 0.01 per update from 1 to 1 + 0.01 * (10 * force + 1) at update 10 * force +
    // 2. For force 1 that is 1.11 at update 12. It then shrinks back to 1 at update cycle + 1 (23)
    // and restarts at 1.01.
    const int peak = static_cast<int>(10 * force + 2);
    EXPECT_EQ(scale(1), 1.0f);
    EXPECT_NEAR(scale(peak), 1 + 0.01 * (10 * force + 1), 1e-5);
    for (int update = 2; update <= peak; ++update) EXPECT_GT(scale(update), scale(update - 1)) << update;
    for (int update = peak + 1; update <= cycle + 1; ++update) EXPECT_LT(scale(update), scale(update - 1)) << update;
    EXPECT_FLOAT_EQ(scale(cycle + 1), 1.0f);
    EXPECT_NEAR(scale(cycle + 2), 1.01f, 1e-5);
    for (const DrawCall& d : halo) ASSERT_EQ(d.state.scale_y, d.state.scale_x);
  }
}

TEST_F(EnemyTest, DrawsHaloLineAndTurningStarAndLeavesTheStarsState) {
  struct Case {
    int charge;
    float force;
    int grey;
    float star_alpha;
    float spin;
  };
  // Charge 0 draws grey 255 and an opaque star; charge 1 draws grey 0 at 0.8. In these cases spin
  // is -0.5 * force for white and 0.5 * force for black.
  const Case kCases[] = {{0, 1, 255, 1.0f, -0.5f}, {1, 16, 0, 0.8f, 8.0f}, {0, 5, 255, 1.0f, -2.5f}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "charge " << c.charge << " force " << c.force);
    game_testing::ResetGameState();
    platform::SetRotation(70);  // whatever the drawing before left
    platform::SetScale(3, 3);
    // Velocity (1, 0), so the enemy stands at x 100 + n after update n.
    auto enemy = tgegner::create(100, 200, 1, 0, c.force, c.charge);
    EXPECT_EQ(enemy->spin, c.spin);
    for (int update = 1; update <= 3; ++update) {
      platform::headless::ClearDrawCalls();
      enemy->update();
      const auto& log = platform::headless::DrawCalls();
      // Exactly three calls per update, so nothing else is drawn.
      ASSERT_EQ(log.size(), 3u);
      // Halo, line, star, in this order, all at the moved position.
      EXPECT_EQ(log[0].what, kHalo);
      EXPECT_EQ(log[0].x, 100.0f + update);
      EXPECT_EQ(log[1].kind, DrawCall::Kind::Line);
      EXPECT_EQ(log[1].x, 100.0f + update);
      EXPECT_EQ(log[1].y, 200.0f);
      EXPECT_EQ(log[1].x2, 512.0f);
      EXPECT_EQ(log[1].y2, 384.0f);
      EXPECT_EQ(log[1].state.red, c.grey);
      // The line is drawn at half opacity with rotation 0 and scale 1, whatever rotation 70 and
      // scale 3 were set before.
      EXPECT_EQ(log[1].state.alpha, 0.5f);
      EXPECT_EQ(log[1].state.rotation, 0.0f);
      EXPECT_EQ(log[1].state.scale_x, 1.0f);
      EXPECT_EQ(log[2].what, kStar);
      EXPECT_EQ(log[2].x, 100.0f + update);
      EXPECT_EQ(log[2].y, 200.0f);
      EXPECT_EQ(log[2].state.red, c.grey);
      EXPECT_EQ(log[2].state.green, c.grey);
      EXPECT_EQ(log[2].state.blue, c.grey);
      EXPECT_EQ(log[2].state.alpha, c.star_alpha);
      // The star turns by spin each update, so after update n its rotation is n * spin.
      EXPECT_EQ(log[2].state.rotation, update * c.spin);
      EXPECT_EQ(log[2].state.scale_x, 1.0f);
      EXPECT_EQ(log[2].state.scale_y, 1.0f);
    }
    // After three updates the state left is the star's: its grey, its opacity, rotation 3 * spin,
    // unit scale and alpha blending.
    EXPECT_TRUE(DrawingStateLeftIs({.red = c.grey,
                                    .green = c.grey,
                                    .blue = c.grey,
                                    .alpha = c.star_alpha,
                                    .rotation = 3 * c.spin,
                                    .scale_x = 1,
                                    .scale_y = 1,
                                    .blend = platform::kBlendAlpha}));
  }
}

// ---- Pull ---------------------------------------------------------------------

struct PullCase {
  const char* name;
  // charge is the enemy's colour, 0 white and 1 black. pol is the player's colour, 1 white and -1
  // black.
  int charge, pol;
  float px, py;    // the player
  float spx, spy;  // its velocity before the update
  int sign;        // +1 the pull is added (attraction), -1 subtracted
  // An axis flagged false must keep its velocity spx or spy exactly.
  bool x_acts, y_acts;
};

// The enemy stands at (300, 300) with force 2.
const PullCase kPulls[] = {
    {"white attracts white", 0, 1, 340, 330, 0.5f, -0.25f, +1, true, true},
    {"white repels black", 0, -1, 340, 330, 0.5f, -0.25f, -1, true, true},
    {"black repels white", 1, 1, 340, 330, 0.5f, -0.25f, -1, true, true},
    {"black attracts black", 1, -1, 340, 330, 0.5f, -0.25f, +1, true, true},
    {"attraction by white has no limit", 0, 1, 10, 760, 3, -4, +1, true, true},
    {"attraction by black has no limit", 1, -1, 1020, 10, -3, 4, +1, true, true},
    // White repelling black tests where the player would be, not where it is.
    {"black player at x 40 moving right at 15", 0, -1, 40, 384, 15, 0, -1, false, true},
    {"black player at rest at x 40", 0, -1, 40, 384, 0, 0, -1, true, true},
    {"black player heading past y 738", 0, -1, 340, 700, 0, -40, -1, true, false},
    // Black repelling white tests the position itself.
    {"white player at y 738", 1, 1, 340, 738, 0.25f, 0.25f, -1, true, false},
    {"white player at y 737", 1, 1, 340, 737, 0.25f, 0.25f, -1, true, true},
    {"white player at y 30", 1, 1, 340, 30, 0.25f, 0.25f, -1, true, false},
    {"white player at x 30", 1, 1, 30, 384, 0.25f, 0.25f, -1, false, true},
    {"white player at x 31", 1, 1, 31, 384, 0.25f, 0.25f, -1, true, true},
    {"white player at x 994", 1, 1, 994, 384, 0.25f, 0.25f, -1, false, true},
    {"white player at x 993", 1, 1, 993, 384, 0.25f, 0.25f, -1, true, true},
};

// In these cases a white player pushed by black is moved on x at 31 and 993 but not at 30 or 994.
// On y it is moved at 737 but not at 738 or 30.
TEST_F(EnemyTest, PullsOrPushesThePlayerByColourWithinTheGuards) {
  for (const PullCase& c : kPulls) {
    SCOPED_TRACE(c.name);
    game_testing::ResetGameState();
    game::pol = c.pol;
    game::spielerx = c.px;
    game::spielery = c.py;
    game::spielerspx = c.spx;
    game::spielerspy = c.spy;
    // All cases use one enemy at (300, 300) with force 2, so PullOf gives the same geometry as the
    // enemy.
    EnemyAt(300, 300, c.charge, 2)->update();

    const Pull pull = PullOf(300, 300, c.px, c.py, 2);
    // An acting axis gains sign times the pull, rounded to float once.
    EXPECT_EQ(game::spielerspx, c.x_acts ? Plus(c.spx, c.sign * pull.x) : c.spx);
    EXPECT_EQ(game::spielerspy, c.y_acts ? Plus(c.spy, c.sign * pull.y) : c.spy);
  }
}

TEST_F(EnemyTest, PullHasTheLengthForceOverDistance) {
  // dist 50, force 2: 0.04 pixels per frame, pointing at the enemy.
  game::spielerx = 340;
  game::spielery = 330;
  EnemyAt(300, 300, 0, 2)->update();
  // 0.04 along (-40, -30) / 50: -0.8 * 0.04 and -0.6 * 0.04.
  EXPECT_EQ(game::spielerspx, -0.032f);
  EXPECT_EQ(game::spielerspy, -0.024f);
}

TEST_F(EnemyTest, CentreOnThePlayerKeepsEveryVelocityFinite) {
  for (bool with_player : {false, true}) {
    for (int charge : {0, 1}) {
      for (int pol : {1, -1}) {
        SCOPED_TRACE(testing::Message() << "player " << with_player << " charge " << charge << " pol " << pol);
        game_testing::ResetGameState();
        game::pol = pol;
        // With a player object in the list, the update can also take the hit path.
        if (with_player) AddPlayer(400, 300);
        game::spielerx = 400;
        game::spielery = 300;
        // The enemy sits exactly on the player, so dist is 0 and the pull rule divides by it. The
        // test requires only that every velocity stays finite.
        EnemyAt(400, 300, charge, 3)->update();
        EXPECT_TRUE(std::isfinite(game::spielerspx));
        EXPECT_TRUE(std::isfinite(game::spielerspy));
        EXPECT_TRUE(std::isfinite(game::spielerboomx));
        EXPECT_TRUE(std::isfinite(game::spielerboomy));
      }
    }
  }
}

// ---- Hit ------------------------------------------------------------------------

TEST_F(EnemyTest, HitBurstsIntoFortyParticlesKnocksBackAndWarns) {
  for (int charge : {0, 1}) {
    SCOPED_TRACE(charge);
    game_testing::ResetGameState();
    auto player = AddPlayer(512, 384);
    // Values set away from their results, so the hit's changes to them show.
    game::levelziel = 120;
    game::anzeigealpha = 0.3f;
    game::hard = 9;
    game::combo = 7;
    auto enemy = EnemyAt(500, 375, charge);  // 15 pixels from the player
    platform::headless::ClearDrawCalls();
    // Seeded, so that the number drawn after the update shows how many numbers the hit took.
    platform::SeedRnd(5);
    enemy->update();
    const int next_draw = platform::Rand(0, 1 << 30);

    // Each of the 40 particles took six numbers.
    platform::SeedRnd(5);
    // This relies on each Rand call taking one number whatever its range.
    for (int i = 0; i < 240; ++i) platform::Rand(1, 2);
    EXPECT_EQ(platform::Rand(0, 1 << 30), next_draw);

    const auto particles = ObjectsIn<game::tboom>(game::boomlist);
    ASSERT_EQ(particles.size(), 40u);
    for (const auto& p : particles) {
      EXPECT_EQ(p->x, 500.0f);
      EXPECT_EQ(p->y, 375.0f);
      EXPECT_EQ(p->grey, enemy->grey);
      EXPECT_EQ(p->image.get(), enemy->boomimage.get());
    }
    // 40 steps of 2 * force / dist from the enemy towards the player, each stored.
    EXPECT_EQ(game::spielerboomx, 4.266664981842041f);
    EXPECT_EQ(game::spielerboomy, 3.1999993324279785f);

    // A hit takes 5 from hard and combo in the game, and 10 with kCredit, floored at 1 and 0. So
    // hard 9 becomes 4 or 1, and combo 7 becomes 2 or 0.
    EXPECT_EQ(game::hard, game::settings::kCredit ? 1.0f : 4.0f);
    EXPECT_EQ(game::combo, game::settings::kCredit ? 0.0f : 2.0f);
    // levelziel becomes 300 and anzeigealpha 1, whatever they were before.
    EXPECT_EQ(game::levelziel, 300);
    EXPECT_EQ(game::anzeigealpha, 1.0f);
    const auto texts = ObjectsIn<game::ttypo>(game::typolist);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text, "WATCH OUT!");
    // The warning stands 50 pixels up and left of the enemy: 500 - 50 and 375 - 50.
    EXPECT_EQ(texts[0]->x, 450.0f);
    EXPECT_EQ(texts[0]->y, 325.0f);
    EXPECT_EQ(texts[0]->red, 255);
    EXPECT_EQ(texts[0]->green, 50);
    EXPECT_EQ(texts[0]->blue, 0);

    // Seen once more where it hit, beneath its burst: the particles come later.
    EXPECT_EQ(game::gegnerlist->Count(), 0u);
    const auto stars = Drawn(DrawCall::Kind::Image, kStar);
    ASSERT_EQ(stars.size(), 1u);
    EXPECT_EQ(stars[0].x, 500.0f);
    EXPECT_EQ(stars[0].y, 375.0f);
    // The particles draw only when boomlist is walked.
    EXPECT_TRUE(Drawn(DrawCall::Kind::Image, kShard).empty());
    game_testing::Walk(game::boomlist);
    EXPECT_EQ(Drawn(DrawCall::Kind::Image, kShard).size(), 40u);
  }
}

TEST_F(EnemyTest, KnockBackGrowsWithForceAndShrinksWithDistance) {
  struct Case {
    float ex, ey, force;
  };
  const Case kCases[] = {{500, 384, 1}, {512, 400, 3}, {490, 370, 16}, {530, 395, 7}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.ex << "," << c.ey << " force " << c.force);
    game_testing::ResetGameState();
    AddPlayer(512, 384);
    EnemyAt(c.ex, c.ey, 0, c.force)->update();
    // Every case lies within hitting distance, so the first update removes the enemy.
    ASSERT_EQ(game::gegnerlist->Count(), 0u) << "no hit";
    const double dx = 512.0 - c.ex, dy = 384.0 - c.ey, dist = std::sqrt(dx * dx + dy * dy);
    // For the first case dx 12, dy 0 and dist 12: 80 / 12 = 6.667 on x and 0 on y.
    EXPECT_NEAR(game::spielerboomx, 80 * c.force / dist * dx / dist, 1e-3);
    EXPECT_NEAR(game::spielerboomy, 80 * c.force / dist * dy / dist, 1e-3);
  }
}

TEST_F(EnemyTest, HitPenaltiesStopAtTheirFloors) {
  struct Case {
    float hard, combo;
    float hard_after[2], combo_after[2];  // the game, the second build
  };
  // The game takes 5 from each and the second build takes 10, with floors of 1 for hard and 0 for
  // combo. Hard 16 and combo 12 give 11 and 7 in the game, and 6 and 2 in the second build.
  const Case kCases[] = {
      {1, 0, {1, 1}, {0, 0}},   {5, 3, {1, 1}, {0, 0}},    {6, 5, {1, 1}, {0, 0}},    {7, 7, {2, 1}, {2, 0}},
      {11, 10, {6, 1}, {5, 0}}, {16, 12, {11, 6}, {7, 2}}, {12, 15, {7, 2}, {10, 5}}, {10, 9, {5, 1}, {4, 0}},
  };
  const int build = game::settings::kCredit ? 1 : 0;
  // One player serves every case; the state is not reset between cases, only hard and combo are
  // set.
  AddPlayer(512, 384);
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "hard " << c.hard << " combo " << c.combo);
    game::hard = c.hard;
    game::combo = c.combo;
    // An enemy 12 pixels left of the player hits in its first update.
    EnemyAt(500, 384, 0)->update();
    EXPECT_EQ(game::hard, c.hard_after[build]);
    EXPECT_EQ(game::combo, c.combo_after[build]);
  }
}

TEST_F(EnemyTest, HitBeyondTheBoundsRemovesTheEnemyOnce) {
  AddPlayer(1135, 300);
  // This enemy is past its removal bound and touching the player, so hit and removal fall in the
  // same update.
  auto enemy = EnemyAt(1125, 300, 0);  // already past x 1124
  auto other = EnemyAt(300, 600, 1);
  enemy->update();
  // One burst of 40 particles.
  EXPECT_EQ(game::boomlist->Count(), 40u);
  const auto left = ObjectsIn<tgegner>(game::gegnerlist);
  ASSERT_EQ(left.size(), 1u);
  // Only the hit enemy leaves the list; the other stays.
  EXPECT_EQ(left[0].get(), other.get());
  // Only the updated enemy drew its star.
  EXPECT_EQ(Drawn(DrawCall::Kind::Image, kStar).size(), 1u);
}

TEST_F(EnemyTest, CollisionIgnoresTheStarsRotation) {
  auto player = AddPlayer(512, 384);
  const platform::Image star = platform::LoadImage(kStar, -1);
  int hits = 0, misses = 0;
  // Offsets step along (-d, -d / 2) from 16 to 60, to cross from touching to apart.
  for (int d = 16; d <= 60; d += 2) {
    const int x = 512 - d, y = 384 - d / 2;
    platform::SetRotation(0);
    platform::SetScale(1, 1);
    // The reference result: the star unturned at rotation 0 and scale 1 against the player's
    // picture.
    const bool unturned = platform::ImagesCollide(star, x, y, 0, player->image, 512, 384, 0);
    if (unturned) {
      ++hits;
    } else {
      ++misses;
    }
    for (float rot : {0.0f, 11.25f, 30.0f, 45.0f, 200.0f, -100.0f}) {
      SCOPED_TRACE(testing::Message() << "offset " << d << " rot " << rot);
      // Fresh lists each pass, so the count shows only this update's burst.
      game::boomlist = platform::New<platform::TList>();
      game::gegnerlist = platform::New<platform::TList>();
      auto enemy = EnemyAt(static_cast<float>(x), static_cast<float>(y), 0);
      // spin 0 keeps rot at the set value through the update.
      enemy->spin = 0;
      enemy->rot = rot;
      platform::SetRotation(rot);  // as a drawing before might leave it
      enemy->update();
      // A hit makes 40 particles. The result must equal the unturned check whatever rot or the set
      // rotation is.
      EXPECT_EQ(game::boomlist->Count() == 40, unturned);
    }
  }
  // The scan crosses the edge of contact.
  EXPECT_GT(hits, 0);
  EXPECT_GT(misses, 0);
}

}  // namespace
