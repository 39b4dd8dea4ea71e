// The enemies' drag on the gravity shooter's gun: each enemy pulls the player
// position straight towards itself by 100 / dist pixels per frame, in list
// order, and nothing limits where it ends up.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "tests/support/case_names.h"
#include "tests/support/drawn.h"
#include "tests/support/program_run.h"
#include "tests/variants/support/shooter_run.h"
#include "variants/common/bullet.h"
#include "variants/common/extra.h"
#include "variants/common/gegner.h"
#include "variants/gravity-shooter/state.h"

namespace {

using namespace variants_testing;
using platform::DrawCall;
using platform::Trunc;
using testing_support::DrawLogging;
using testing_support::Drawn;
using variants::tgegner;

struct Point {
  float x, y;
  friend void PrintTo(const Point& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
};

// An enemy made in place of the wave's, with its step per update.
struct Enemy {
  float x, y;
  int spx = 0, spy = 0;
};

struct Drag {
  std::string name;
  std::vector<Enemy> enemies;  // in list order
  Point after;                 // the player position one frame later
  Point start{512, 384};       // the player position at the start of the frame
  friend void PrintTo(const Drag& d, std::ostream* os) { *os << d.name; }
};

class GunDraggedByEnemies : public ::testing::TestWithParam<Drag> {};

// The enemies are made after frame 2, in place of any others; the gun starts
// frame 3 where the case puts it and does not fire. A moving enemy drags from
// where it stood before its step.
TEST_P(GunDraggedByEnemies, OneFrameLater) {
  const Drag& c = GetParam();
  Point drawn{};
  testing_support::Run run = ThirdFrameAfter([&] {
    variants::gegnerlist = platform::New<platform::TList>();
    variants::spielerx = c.start.x;
    variants::spielery = c.start.y;
    for (const Enemy& e : c.enemies) tgegner::create(Trunc(e.x), Trunc(e.y), e.spx, e.spy);
  });
  run.after_end = [&] {
    const auto gun = Drawn(DrawCall::Kind::Image, "bilder/spieler.png");
    ASSERT_EQ(gun.size(), 1u);
    drawn = {gun[0].x, gun[0].y};
    EXPECT_EQ(variants::spielerx, c.after.x);
    EXPECT_EQ(variants::spielery, c.after.y);
    // Drawn before the enemies' updates: where the last frame left it.
    EXPECT_EQ(drawn.x, c.start.x);
    EXPECT_EQ(drawn.y, c.start.y);
  };
  ASSERT_TRUE(run.Play());
}

// 512.6 and 384.8 as stored: the step of 0.6 and 0.8 added in double.
const float kDiagonalX = static_cast<float>(512.0 + 0.6);
const float kDiagonalY = static_cast<float>(384.0 + 0.8);

INSTANTIATE_TEST_SUITE_P(
    Cases, GunDraggedByEnemies,
    ::testing::Values(Drag{"NoEnemyNoMove", {}, {512, 384}}, Drag{"Distance100OnePixel", {{612, 384}}, {513, 384}},
                      Drag{"Distance100Upwards", {{512, 284}}, {512, 383}},
                      Drag{"Distance100Diagonal", {{572, 464}}, {kDiagonalX, kDiagonalY}},
                      Drag{"Distance10LandsOnTheEnemy", {{502, 384}}, {502, 384}},
                      Drag{"Distance5JumpsPast", {{517, 384}}, {532, 384}},
                      Drag{"Distance0NoMove", {{512, 384}}, {512, 384}},
                      // Half a pixel away the step is 200 pixels, past the enemy.
                      Drag{"DistanceHalfJumps200Past", {{512, 384}}, {312.5f, 384}, {512.5f, 384}},
                      Drag{"DistanceHalfUpwards", {{512, 384}}, {512, 184.5f}, {512, 384.5f}},
                      // The second enemy pulls from where the first left the gun.
                      Drag{"TwoEnemiesInListOrder", {{612, 384}, {513, 284}}, {513, 383}},
                      // 100 away before their steps: one pixel each, whichever way they go.
                      Drag{"MovingTowardsTheGun", {{612, 384, -1, 0}}, {513, 384}},
                      Drag{"MovingAwayFromTheGun", {{512, 284, 0, -1}}, {512, 383}},
                      Drag{"MovingAcross", {{572, 464, 1, 0}}, {kDiagonalX, kDiagonalY}},
                      Drag{"TwoMovingInListOrder", {{612, 384, 1, 0}, {513, 284, 0, 1}}, {513, 383}}),
    testing_support::NamedByItsName());

// Dragged far beyond the int range, the gun still draws, fires (bullets made
// at the saturated position, gone in their first update) and takes no ball.
struct FarPlace {
  const char* name;
  Point at;
  friend void PrintTo(const FarPlace& f, std::ostream* os) {
    *os << f.name << " ";
    PrintTo(f.at, os);
  }
};

class GunFarAway : public ::testing::TestWithParam<FarPlace> {};

TEST_P(GunFarAway, FiresFromTheSaturatedPosition) {
  const Point far = GetParam().at;
  const auto Saturated = [](float v) { return static_cast<float>(Trunc(v)); };
  testing_support::Run run(kShooter, 8);
  run.draw_log = DrawLogging::kEachFrame;
  run.each_frame = [&](int frame) {
    if (frame == 2) {
      variants::spielerx = far.x;
      variants::spielery = far.y;
      tgegner::create(600, 300, 0, 0);
      const auto ball = variants::textra::create();
      ball->x = 800;
      ball->y = 668;
    }
    if (frame == 4) {
      const auto bullets = Drawn(DrawCall::Kind::Image, "bilder/bullet.png");
      ASSERT_EQ(bullets.size(), 1u);
      EXPECT_EQ(variants::bulletlist->Count(), 0u);
      const auto gun = Drawn(DrawCall::Kind::Image, "bilder/spieler.png");
      ASSERT_EQ(gun.size(), 1u);
      EXPECT_EQ(gun[0].x, variants::spielerx);
      EXPECT_EQ(variants::extralist->Count(), 1u);
      EXPECT_NEAR(bullets[0].x, Saturated(variants::spielerx), 31);
      EXPECT_NEAR(bullets[0].y, Saturated(variants::spielery), 31);
    }
  };
  ASSERT_TRUE(run.Play());
}

INSTANTIATE_TEST_SUITE_P(Positions, GunFarAway,
                         ::testing::Values(FarPlace{"BothPastTheIntRange", {3e9f, -3e9f}},
                                           FarPlace{"NearTheFloatLimits", {-3e38f, 3e38f}},
                                           FarPlace{"XJustPastTheIntRange", {2147483648.0f, 0}}),
                         testing_support::NamedByItsName());

}  // namespace
