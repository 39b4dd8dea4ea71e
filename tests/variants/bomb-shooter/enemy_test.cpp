// The bomb shooter's enemies: their crossing of the band from each side, the
// player's and the bullets' contacts, and their pull on the player.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/support/case_names.h"
#include "tests/support/drawn.h"
#include "tests/support/program_run.h"
#include "tests/variants/bomb-shooter/support/bomb_run.h"
#include "tests/variants/support/variant_world.h"
#include "variants/common/bullet.h"
#include "variants/common/drift_state.h"
#include "variants/common/extra.h"
#include "variants/common/gegner.h"
#include "variants/common/lists.h"
#include "variants/common/spieler.h"

namespace {

using namespace bomb_testing;
using platform::DrawCall;
using platform::Ref;
using testing_support::DrawLogging;
using testing_support::Drawn;

// The present by whose end the first wave's enemy is in gegnerlist and has been drawn once. The
// hook sets the seed one present earlier.
constexpr int kFirstWave = 301;

// Keeps the player far off the band, so no enemy reaches or pulls it.
void PlayerAway() {
  variants::spielerx = -100000;
  variants::spielery = -100000;
  // With no velocity, the player stays where it was put between frames.
  variants::spielerspx = 0;
  variants::spielerspy = 0;
}

// Compares addresses only, so it can be asked about an enemy that has already been removed without
// touching it.
bool InGegnerlist(const variants::tgegner* enemy) {
  for (const auto* g : platform::Each<variants::tgegner>(variants::gegnerlist))
    if (g == enemy) return true;
  return false;
}

struct Crossing {
  const char* name;
  // The Rand(1, 4) result the seed must produce: in the cases below, 1 is Left, 2 Top, 3 Right and
  // 4 Bottom.
  int side;
  float entry_x, entry_y;  // the place along the edge stands for a negative value
  float exit_x, exit_y;
  // Counted with the update that first draws it, so the enemy is last in the list at the end of
  // present kFirstWave + updates - 1.
  int updates;  // the update that removes it
  friend void PrintTo(const Crossing& c, std::ostream* os) { *os << c.name; }
};

class EnemyCrossing : public ::testing::TestWithParam<Crossing> {};

TEST_P(EnemyCrossing, IsDrawnAtItsEntryFirstAndLeavesInItsLastUpdate) {
  const Crossing c = GetParam();
  // For Left: 301 + 751 - 1 gives present 1051.
  const int last = kFirstWave + c.updates - 1;  // the frame of its last update
  int seed = 0;
  float place = 0;
  Ref<variants::tgegner> enemy;
  std::vector<DrawCall> first_drawn, last_drawn;
  bool there_before_last = false, there_after_last = true;
  // A negative expected coordinate means "the place drawn for this seed".
  auto at = [&place](float v) { return v < 0 ? place : v; };
  testing_support::Run run(kBombShooter, last);
  run.draw_log = DrawLogging::kEachFrame;
  run.each_frame = [&](int present) {
    PlayerAway();
    if (present == kFirstWave - 1) {
      // A seed under which the first wave comes from this side.
      for (seed = 1;; ++seed) {
        platform::SeedRnd(seed);
        if (platform::Rand(1, 4) == c.side) break;
      }
      platform::SeedRnd(seed);
      // Replays the draws in the same order, side first, so the next Rand gives the place: a y in
      // 0..768 for odd sides (left, right), an x in 150..900 for even ones.
      platform::Rand(1, 4);
      place = static_cast<float>(c.side % 2 ? platform::Rand(0, 768) : platform::Rand(150, 900));
      // Reseeding leaves the generator where the search found it, so the program draws the same
      // numbers.
      platform::SeedRnd(seed);
    }
    if (present == kFirstWave) {
      // The first enemy in the list is taken as the one that has just entered.
      enemy = Ref<variants::tgegner>(*platform::Each<variants::tgegner>(variants::gegnerlist).begin());
      first_drawn = Drawn(DrawCall::Kind::Image, "bilder/gegner.png");
    }
    // One present before its last update it must still be in the list.
    if (present == last - 1) there_before_last = InGegnerlist(enemy.get());
    if (present == last) {
      last_drawn = Drawn(DrawCall::Kind::Image, "bilder/gegner.png");
      there_after_last = InGegnerlist(enemy.get());
    }
  };
  run.after_end = [&] {
    ASSERT_EQ(first_drawn.size(), 1u);
    EXPECT_EQ(first_drawn[0].x, at(c.entry_x));
    EXPECT_EQ(first_drawn[0].y, at(c.entry_y));
    EXPECT_EQ(first_drawn[0].state.alpha, 1);
    EXPECT_EQ(first_drawn[0].state.rotation, 0);
    EXPECT_EQ(enemy->force, 1.0f);
    EXPECT_TRUE(there_before_last);
    EXPECT_FALSE(there_after_last);
    bool drawn_at_exit = false;
    // Any enemy picture at the exit counts, since the last frame's log may hold more than one
    // enemy picture.
    for (const DrawCall& d : last_drawn) drawn_at_exit = drawn_at_exit || (d.x == at(c.exit_x) && d.y == at(c.exit_y));
    EXPECT_TRUE(drawn_at_exit) << "drawn at the far edge in its last update";
  };
  ASSERT_TRUE(run.Play());
}

INSTANTIATE_TEST_SUITE_P(Sides, EnemyCrossing,
                         ::testing::Values(Crossing{"Left", 1, 150, -1, 900, -1, 751},
                                           Crossing{"Top", 2, -1, 0, -1, 768, 769},
                                           Crossing{"Right", 3, 900, -1, 150, -1, 751},
                                           Crossing{"Bottom", 4, -1, 768, -1, 0, 769}),
                         testing_support::NamedByItsName());

// Single enemies and bullets, one update at a time.
class BombEnemy : public variants_testing::VariantWorld {
 protected:
  void SetUp() override {
    VariantWorld::SetUp();
    // Each test starts with an empty bullet list of its own.
    variants::bulletlist = platform::New<platform::TList>();
  }
};

TEST_F(BombEnemy, PullsThePlayerByForceOverDistanceOrPushesUnderNegativePolarity) {
  struct Case {
    int pol;
    float spx;  // the player's velocity after one enemy's update
  };
  // pol flips the sign of the pull: force 2 over 100 px gives +0.02 under pol 1 and -0.02 under
  // pol -1.
  for (const Case c : {Case{1, 0.02f}, Case{-1, -0.02f}}) {
    SCOPED_TRACE(c.pol);
    variants::pol = c.pol;
    variants::spielerx = 512;
    variants::spielery = 384;
    variants::spielerspx = 0;
    variants::spielerspy = 0;
    // 100 px to the right with force 2: 2 / 100 px per frame per frame.
    auto enemy = variants::tgegner::create(612.0f, 384.0f, 0.0f, 0.0f, 2.0f);
    enemy->update();
    EXPECT_EQ(enemy->dist, 100);
    EXPECT_EQ(variants::spielerspx, c.spx);
    EXPECT_EQ(variants::spielerspy, 0);
    // Removing the enemy leaves the list empty for the next case.
    platform::ListRemove(variants::gegnerlist, enemy.get());
  }
}

TEST_F(BombEnemy, OnThePlayersCentreItPullsNothing) {
  variants::spielerx = 400;
  variants::spielery = 300;
  auto enemy = variants::tgegner::create(400.0f, 300.0f, 1.0f, 0.0f, 7.0f);
  enemy->update();
  // At zero distance the player's velocity must stay 0, not be divided by zero.
  EXPECT_EQ(enemy->dist, 0);
  EXPECT_EQ(variants::spielerspx, 0);
  EXPECT_EQ(variants::spielerspy, 0);
}

TEST_F(BombEnemy, DrawsItselfAndItsLineBeforeItsStep) {
  variants::spielerx = 500;
  variants::spielery = 400;
  auto enemy = variants::tgegner::create(300.0f, 200.0f, 0.0f, 1.0f, 1.0f);
  enemy->update();
  const auto pictures = testing_support::Drawn(DrawCall::Kind::Image, "bilder/gegner.png");
  const auto lines = testing_support::Drawn(DrawCall::Kind::Line);
  ASSERT_EQ(pictures.size(), 1u);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(pictures[0].x, 300);
  EXPECT_EQ(pictures[0].y, 200);
  EXPECT_EQ(lines[0].x, 300);
  EXPECT_EQ(lines[0].y, 200);
  EXPECT_EQ(lines[0].x2, 500);
  EXPECT_EQ(lines[0].y2, 400);
  EXPECT_EQ(lines[0].state.alpha, 0.7f);
  // Created at y 200 with y speed 1 and drawn at 200, so the draw comes before the step to 201.
  EXPECT_EQ(enemy->y, 201);
}

TEST_F(BombEnemy, TakesEveryBulletTouchingItAndATouchedBulletOnlyOnce) {
  // Two enemies on one spot; three bullets on it, one far off.
  auto first = variants::tgegner::create(400.0f, 300.0f, 0.0f, 0.0f, 1.0f);
  auto second = variants::tgegner::create(400.0f, 300.0f, 0.0f, 0.0f, 1.0f);
  // Bullets at x 397, 400 and 403 all touch both enemies.
  for (int dx : {0, 3, -3}) variants::tbullet::create(400 + dx, 300, 0);
  auto far = variants::tbullet::create(700, 600, 0);
  first->update();
  // One enemy is left, the second, so the first removed itself on contact.
  EXPECT_EQ(variants::gegnerlist->Count(), 1u) << "the first enemy is gone";
  EXPECT_EQ(variants::bulletlist->Count(), 1u) << "it took all three bullets";
  second->update();
  EXPECT_EQ(variants::gegnerlist->Count(), 1u) << "nothing was left for the second";
  // The only bullet left is the far one.
  EXPECT_EQ(*platform::Each<variants::tbullet>(variants::bulletlist).begin(), far.get());
}

TEST(EnemyContact, APlayerTouchingAnEnemyRemovesItBeforeItIsDrawn) {
  int drawn = -1;
  // Both start at values the test can never expect, so a hook that never reached present 2 fails.
  std::size_t left = 99;
  testing_support::Run run(kBombShooter, 3);
  run.draw_log = DrawLogging::kEachFrame;
  run.each_frame = [&](int present) {
    // Spawned in the hook after present 1. By present 2 it must be gone from the list and never
    // have been drawn.
    if (present == 1) variants::tgegner::create(520.0f, 390.0f, 1.0f, 0.0f, 1.0f);
    if (present == 2) {
      drawn = static_cast<int>(Drawn(DrawCall::Kind::Image, "bilder/gegner.png").size());
      left = variants::gegnerlist->Count();
    }
  };
  run.after_end = [&] {
    EXPECT_EQ(left, 0u);
    EXPECT_EQ(drawn, 0);
  };
  ASSERT_TRUE(run.Play());
}

}  // namespace
