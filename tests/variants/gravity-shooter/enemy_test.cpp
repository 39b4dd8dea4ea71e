// The gravity shooter's enemies in whole runs: the waves cross the band from
// each of its four sides and leave it, and bullets end them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/case_names.h"
#include "tests/support/drawn.h"
#include "tests/support/list_contents.h"
#include "tests/support/program_run.h"
#include "tests/variants/support/shooter_run.h"
#include "variants/common/bullet.h"
#include "variants/common/gegner.h"
#include "variants/gravity-shooter/state.h"

namespace {

using namespace variants_testing;
using platform::DrawCall;
using platform::Ref;
using testing_support::DrawLogging;
using testing_support::Drawn;
using testing_support::ObjectsIn;
using variants::tbullet;
using variants::tgegner;

// The first seed whose first draw is a wave from `side`.
int SeedForSide(int side) {
  for (int seed = 1;; ++seed) {
    platform::SeedRnd(seed);
    if (platform::Rand(1, 4) == side) return seed;
  }
}

struct Crossing {
  int side;
  int updates;           // the update that removes it
  float step_x, step_y;  // per update
  std::string edge;
  friend void PrintTo(const Crossing& c, std::ostream* os) { *os << c.edge; }
};

class WaveCrossesTheBand : public ::testing::TestWithParam<Crossing> {};

// The first wave (frame 301) from a chosen side, with the gun never firing:
// each enemy is drawn at its entry point first, one pixel further in every
// update, and leaves gegnerlist in the update that takes it beyond the band.
TEST_P(WaveCrossesTheBand, DrawnFromItsEntryPointAndRemovedOnLeaving) {
  const Crossing& c = GetParam();
  constexpr int kWave = 301;
  std::vector<Ref<tgegner>> wave;
  std::vector<std::vector<DrawCall>> drawn;  // per enemy, every drawing
  std::vector<int> left_in;                  // per enemy, the update in which it left the list
  testing_support::Run run(kShooter, kWave + c.updates);
  run.draw_log = DrawLogging::kEachFrame;
  run.each_frame = [&](int frame) {
    HoldFire();
    if (frame == kWave - 1) platform::SeedRnd(SeedForSide(c.side));
    if (frame == kWave) {
      wave = ObjectsIn<tgegner>(variants::gegnerlist);
      ASSERT_EQ(wave.size(), 3u);
      drawn.resize(3);
      left_in.assign(3, 0);
    }
    if (frame >= kWave) {
      // The wave came first: its enemies are drawn before later ones.
      const auto pictures = Drawn(DrawCall::Kind::Image, "bilder/gegner.png");
      std::size_t next = 0;
      for (int i = 0; i < 3; ++i) {
        if (left_in[i]) continue;
        ASSERT_LT(next, pictures.size());
        drawn[i].push_back(pictures[next++]);
        if (!variants::gegnerlist->Contains(wave[i].get())) left_in[i] = frame - kWave + 1;
      }
    }
  };
  run.after_end = [&] {
    const float entry_x[] = {150, 0, 900, 0}, entry_y[] = {0, 0, 0, 768};
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(left_in[i], c.updates);
      ASSERT_EQ(drawn[i].size(), static_cast<std::size_t>(c.updates));
      const DrawCall& first = drawn[i].front();
      if (c.step_x != 0) {
        EXPECT_EQ(first.x, entry_x[c.side - 1]) << c.edge;
      }
      if (c.step_y != 0) {
        EXPECT_EQ(first.y, entry_y[c.side - 1]) << c.edge;
      }
      for (std::size_t k = 1; k < drawn[i].size(); ++k) {
        EXPECT_EQ(drawn[i][k].x - drawn[i][k - 1].x, c.step_x);
        EXPECT_EQ(drawn[i][k].y - drawn[i][k - 1].y, c.step_y);
        EXPECT_EQ(drawn[i][k].state.rotation, 0.0f);
      }
    }
  };
  ASSERT_TRUE(run.Play());
}

INSTANTIATE_TEST_SUITE_P(Sides, WaveCrossesTheBand,
                         ::testing::Values(Crossing{1, 751, 1, 0, "left"}, Crossing{2, 769, 0, 1, "top"},
                                           Crossing{3, 751, -1, 0, "right"}, Crossing{4, 769, 0, -1, "bottom"}),
                         [](const auto& info) { return info.param.edge; });

struct Hit {
  std::string name;
  std::vector<std::array<int, 4>> enemies;  // x, y, spx, spy, in list order
  std::vector<std::array<int, 2>> bullets;  // made between frames at these spawn points, angle 0
  std::vector<bool> enemies_left;           // after the next frame, per enemy
  std::vector<bool> bullets_left;
  friend void PrintTo(const Hit& h, std::ostream* os) { *os << h.name; }
};

class BulletsMeetEnemies : public ::testing::TestWithParam<Hit> {};

// Enemies test the bullets before the bullets' own update moves them: a
// bullet at its spawn point goes with the first enemy it touches, unseen.
TEST_P(BulletsMeetEnemies, InTheNextFrame) {
  const Hit& c = GetParam();
  std::vector<Ref<tgegner>> enemies;
  std::vector<Ref<tbullet>> bullets;
  testing_support::Run run = ThirdFrameAfter([&] {
    variants::spielerx = 512;  // away from where they meet
    variants::spielery = 700;
    for (const auto& e : c.enemies) enemies.push_back(tgegner::create(e[0], e[1], e[2], e[3]));
    for (const auto& b : c.bullets) bullets.push_back(tbullet::create(b[0], b[1], 0));
  });
  run.after_end = [&] {
    for (std::size_t i = 0; i < enemies.size(); ++i)
      EXPECT_EQ(variants::gegnerlist->Contains(enemies[i].get()), c.enemies_left[i]) << "enemy " << i;
    int survivors = 0;
    for (std::size_t i = 0; i < bullets.size(); ++i) {
      EXPECT_EQ(variants::bulletlist->Contains(bullets[i].get()), c.bullets_left[i]) << "bullet " << i;
      survivors += c.bullets_left[i];
    }
    // Only the bullets that survived were drawn.
    EXPECT_EQ(Drawn(DrawCall::Kind::Image, "bilder/bullet.png").size(), static_cast<std::size_t>(survivors));
  };
  ASSERT_TRUE(run.Play());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BulletsMeetEnemies,
    ::testing::Values(
        Hit{"OneBulletOneEnemy", {{400, 300, 0, 0}}, {{400, 300}}, {false}, {false}},
        Hit{"AMissStaysAndFlies", {{400, 300, 0, 0}}, {{400, 360}}, {true}, {true}},
        Hit{"TwoBulletsGoWithOneEnemy", {{400, 300, 0, 0}}, {{395, 300}, {405, 300}}, {false}, {false, false}},
        Hit{"ABulletTakesOnlyTheFirstOfTwo",
            {{400, 300, 0, 0}, {400, 300, 0, 0}},
            {{400, 300}},
            {false, true},
            {false}},
        // Moved beyond the band, it still meets the bullets of this update.
        Hit{"LeavingTheBandStillHits", {{900, 300, 1, 0}}, {{901, 300}}, {false}, {false}},
        Hit{"LeavingTheBandWithoutAHit", {{900, 300, 1, 0}}, {{700, 300}}, {false}, {true}}),
    testing_support::NamedByItsName());

// A volley whose spawn point lies on an enemy: the enemy dies in the frame of
// the volley, and the bullet is never drawn.
TEST(Enemy, DiesInTheFrameOfAVolleyFiredOnIt) {
  testing_support::Run run(kShooter, 4);
  run.draw_log = DrawLogging::kEachFrame;
  run.each_frame = [&](int frame) {
    // On the gun: distance 0, no drag.
    if (frame == 3) tgegner::create(512, 384, 0, 0);
    if (frame == 4) {
      EXPECT_EQ(variants::gegnerlist->Count(), 0u);
      EXPECT_EQ(variants::bulletlist->Count(), 0u);
      EXPECT_EQ(Drawn(DrawCall::Kind::Image, "bilder/bullet.png").size(), 0u);
      EXPECT_EQ(Drawn(DrawCall::Kind::Image, "bilder/gegner.png").size(), 1u);
      EXPECT_EQ(variants::spielerx, 512.0f);
      EXPECT_EQ(variants::spielery, 384.0f);
    }
  };
  ASSERT_TRUE(run.Play());
}

}  // namespace
