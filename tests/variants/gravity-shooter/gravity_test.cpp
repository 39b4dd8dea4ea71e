// The enemies' drag on the gravity shooter's gun: each enemy pulls the player
// position straight towards itself by 100 / dist pixels per frame, in list
// order, and nothing limits where it ends up.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "bullet.h"
#include "extra.h"
#include "gegner.h"
#include "state.h"
#include "support/shooter_run.h"

namespace {

using namespace variants_testing;
using platform::DrawCall;
using platform::Trunc;
using testing_support::RunProgram;
using variants::tbullet;
using variants::tgegner;
namespace headless = platform::headless;

struct Point {
  float x, y;
  friend void PrintTo(const Point& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
};

struct Drag {
  std::string name;
  std::vector<Point> enemies;  // standing still, in list order
  Point after;                 // the player position one frame later, from (512, 384)
  friend void PrintTo(const Drag& d, std::ostream* os) { *os << d.name; }
};

class GunDraggedByEnemies : public ::testing::TestWithParam<Drag> {};

// The enemies stand still from frame 3 on, in place of any others; the gun
// starts frame 3 at (512, 384) and does not fire.
TEST_P(GunDraggedByEnemies, OneFrameLater) {
  const Drag& c = GetParam();
  Point drawn{};
  ASSERT_TRUE(RunProgram(kShooter, {
                                       .script = [] { PlayFor(3); },
                                       .each_frame =
                                           [&](int frame) {
                                             HoldFire();
                                             if (frame != 2) return;
                                             headless::ClearDrawCalls();  // the log keeps frame 3
                                             variants::gegnerlist = platform::New<platform::TList>();
                                             variants::spielerx = 512;
                                             variants::spielery = 384;
                                             for (const Point& e : c.enemies)
                                               tgegner::create(Trunc(e.x), Trunc(e.y), 0, 0);
                                           },
                                       .after_end =
                                           [&] {
                                             const auto gun = PicturesDrawn("spieler.png");
                                             ASSERT_EQ(gun.size(), 1u);
                                             drawn = {gun[0].x, gun[0].y};
                                             EXPECT_EQ(variants::spielerx, c.after.x);
                                             EXPECT_EQ(variants::spielery, c.after.y);
                                             // Drawn before the enemies' updates: where the last frame left it.
                                             EXPECT_EQ(drawn.x, 512.0f);
                                             EXPECT_EQ(drawn.y, 384.0f);
                                           },
                                   }));
}

// 512.6 and 384.8 as stored: the step of 0.6 and 0.8 added in double.
const float kDiagonalX = static_cast<float>(512.0 + 0.6);
const float kDiagonalY = static_cast<float>(384.0 + 0.8);

INSTANTIATE_TEST_SUITE_P(Cases, GunDraggedByEnemies,
                         ::testing::Values(Drag{"NoEnemyNoMove", {}, {512, 384}},
                                           Drag{"Distance100OnePixel", {{612, 384}}, {513, 384}},
                                           Drag{"Distance100Upwards", {{512, 284}}, {512, 383}},
                                           Drag{"Distance100Diagonal", {{572, 464}}, {kDiagonalX, kDiagonalY}},
                                           Drag{"Distance10LandsOnTheEnemy", {{502, 384}}, {502, 384}},
                                           Drag{"Distance5JumpsPast", {{517, 384}}, {532, 384}},
                                           Drag{"Distance0NoMove", {{512, 384}}, {512, 384}},
                                           // The second enemy pulls from where the first left the gun.
                                           Drag{"TwoEnemiesInListOrder", {{612, 384}, {513, 284}}, {513, 383}}),
                         [](const auto& info) { return info.param.name; });

// Dragged far beyond the int range, the gun still draws, fires (bullets made
// at the saturated position, gone in their first update) and takes no ball.
class GunFarAway : public ::testing::TestWithParam<Point> {};

TEST_P(GunFarAway, FiresFromTheSaturatedPosition) {
  const Point far = GetParam();
  const auto Saturated = [](float v) { return static_cast<float>(Trunc(v)); };
  ASSERT_TRUE(RunProgram(kShooter, {
                                       .script = [] { PlayFor(8); },
                                       .each_frame =
                                           [&](int frame) {
                                             if (frame == 2) {
                                               variants::spielerx = far.x;
                                               variants::spielery = far.y;
                                               tgegner::create(600, 300, 0, 0);
                                               const auto ball = variants::textra::create();
                                               ball->x = 800;
                                               ball->y = 668;
                                             }
                                             if (frame == 4) {
                                               const auto bullets = PicturesDrawn("bullet.png");
                                               ASSERT_EQ(bullets.size(), 1u);
                                               EXPECT_EQ(variants::bulletlist->Count(), 0u);
                                               const auto gun = PicturesDrawn("spieler.png");
                                               ASSERT_EQ(gun.size(), 1u);
                                               EXPECT_EQ(gun[0].x, variants::spielerx);
                                               EXPECT_EQ(variants::extralist->Count(), 1u);
                                               EXPECT_NEAR(bullets[0].x, Saturated(variants::spielerx), 31);
                                               EXPECT_NEAR(bullets[0].y, Saturated(variants::spielery), 31);
                                             }
                                             headless::ClearDrawCalls();
                                           },
                                   }));
}

INSTANTIATE_TEST_SUITE_P(Positions, GunFarAway,
                         ::testing::Values(Point{3e9f, -3e9f}, Point{-3e38f, 3e38f}, Point{2147483648.0f, 0}));

}  // namespace
