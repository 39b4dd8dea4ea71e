// The gun under the player's keys: volleys with A, bombs with Space and the
// bursts they make, polarity with D, turning with Left and Right. Each test
// runs the whole program headless.
#include <gtest/gtest.h>

#include <vector>

#include "platform/headless.h"
#include "tests/support/case_names.h"
#include "tests/support/drawn.h"
#include "tests/support/program_run.h"
#include "tests/variants/bomb-shooter/support/bomb_run.h"
#include "variants/common/bullet.h"
#include "variants/common/drift_state.h"
#include "variants/common/extra.h"
#include "variants/common/lists.h"
#include "variants/common/spieler.h"

namespace {

using namespace bomb_testing;
using platform::DrawCall;
using platform::kKeyA;
using platform::kKeyD;
using platform::kKeyLeft;
using platform::kKeyRight;
using platform::kKeySpace;
using testing_support::DrawLogging;
using testing_support::Drawn;
namespace headless = platform::headless;

// Equal to the player's boost; spin holds this value right after a bomb goes off.
constexpr float kBoost = 9.802403f;

// The first entry of the list, which these tests take to be the player.
variants::tspieler& Player() { return **platform::Each<variants::tspieler>(variants::list).begin(); }

// For example, k = 9 fires nine bullets and k = 230 fires one.
struct VolleyCase {
  int k;        // frames after the frame of the bomb
  int bullets;  // in a volley fired then
  friend void PrintTo(const VolleyCase& c, std::ostream* os) { *os << "k" << c.k << ": " << c.bullets << " bullets"; }
};

class VolleyAfterBomb : public ::testing::TestWithParam<VolleyCase> {};

// Space read in frame 5 spends the one bomb; A is down only in frame fire_frame, so a single
// volley is counted there.
TEST_P(VolleyAfterBomb, HoldsSpinPlusOneBullets) {
  const VolleyCase c = GetParam();
  constexpr int kBombFrame = 5;
  const int fire_frame = kBombFrame + c.k;
  int fired = -1, spent = -1;
  testing_support::Run run(kBombShooter, fire_frame);
  run.script = [&] {
    variants::bomb = 1;
    headless::PressKey(kBombFrame - 1, kKeySpace);
    HoldDuring(kKeyA, fire_frame, fire_frame);
  };
  run.each_frame = [&](int present) {
    if (present == kBombFrame) spent = variants::bomb;
    if (present == fire_frame) fired = FreshBullets();
  };
  run.after_end = [&] {
    EXPECT_EQ(spent, 0);
    EXPECT_EQ(fired, c.bullets);
  };
  ASSERT_TRUE(run.Play());
}

// Both ends of every row of the table of volley sizes.
INSTANTIATE_TEST_SUITE_P(BombSpin, VolleyAfterBomb,
                         ::testing::Values(VolleyCase{1, 10}, VolleyCase{8, 10}, VolleyCase{9, 9}, VolleyCase{20, 9},
                                           VolleyCase{21, 8}, VolleyCase{33, 8}, VolleyCase{34, 7}, VolleyCase{49, 7},
                                           VolleyCase{50, 6}, VolleyCase{67, 6}, VolleyCase{68, 5}, VolleyCase{90, 5},
                                           VolleyCase{91, 4}, VolleyCase{118, 4}, VolleyCase{119, 3},
                                           VolleyCase{159, 3}, VolleyCase{160, 2}, VolleyCase{229, 2},
                                           VolleyCase{230, 1}, VolleyCase{300, 1}),
                         [](const auto& info) { return "k" + std::to_string(info.param.k); });

// A read from frame 2 on fires in frames 4, 8, 12 and 16, and index 0 of fired stays 0; each fresh
// angle is -90 plus a draw of 0..10 minus one of 1..10, so -100 to -81.
TEST(Gun, HeldAFiresOneBulletEveryFourthFrameAroundStraightUp) {
  std::vector<int> fired(18, 0);
  std::vector<float> angles;
  testing_support::Run run(kBombShooter, 17);
  run.script = [] { headless::HoldKey(1, kKeyA); };
  run.each_frame = [&](int present) {
    fired[present] = FreshBullets();
    for (const auto* b : platform::Each<variants::tbullet>(variants::bulletlist))
      if (b->dist == 40) angles.push_back(b->angle);
  };
  run.after_end = [&] {
    EXPECT_EQ(fired, (std::vector<int>{0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0}));
    for (const float a : angles) {
      EXPECT_GE(a, -100);
      EXPECT_LE(a, -81);
    }
  };
  ASSERT_TRUE(run.Play());
}

// Space read in frame 4 finds no bomb; the ball placed on the player after frame 5 is taken in
// frame 6, and Space read in frame 9 spends it and sets spin to kBoost.
TEST(Gun, SpaceWithNoBallDoesNothingAndIsNotRemembered) {
  struct Seen {
    int bomb;
    float spin;
  };
  // -1 marks presents never seen.
  std::vector<Seen> seen(10, {-1, -1});
  testing_support::Run run(kBombShooter, 9);
  run.script = [] {
    headless::PressKey(3, kKeySpace);  // no ball: nothing
    headless::PressKey(8, kKeySpace);  // after a ball: a bomb
  };
  run.each_frame = [&](int present) {
    seen[present] = {variants::bomb, Player().spin};
    if (present == 5) {  // a ball on the player, taken in frame 6
      auto ball = variants::textra::create();
      ball->x = 512;
      ball->y = 384;
    }
  };
  run.after_end = [&] {
    EXPECT_EQ(seen[4].bomb, 0);
    EXPECT_EQ(seen[4].spin, 0);
    EXPECT_EQ(seen[6].bomb, 1) << "the ball is counted";
    EXPECT_EQ(seen[7].spin, 0) << "the earlier Space was not kept";
    EXPECT_EQ(seen[7].bomb, 1);
    EXPECT_EQ(seen[9].bomb, 0);
    EXPECT_EQ(seen[9].spin, kBoost);
  };
  ASSERT_TRUE(run.Play());
}

// Bombs go off in frames 5 and 31; at present 30 the first spin is still above 7, the second bomb
// resets it to kBoost, and frame 32's volley holds ten, as right after any bomb.
TEST(Gun, ABombWhileASpinLastsResetsItAndTheNextVolleyHoldsTen) {
  float spin_before = 0, spin_after = 0;
  int fired = -1;
  testing_support::Run run(kBombShooter, 32);
  run.script = [] {
    variants::bomb = 2;
    headless::PressKey(4, kKeySpace);
    headless::PressKey(30, kKeySpace);
    HoldDuring(kKeyA, 32, 32);
  };
  run.each_frame = [&](int present) {
    if (present == 30) spin_before = Player().spin;
    if (present == 31) spin_after = Player().spin;
    if (present == 32) fired = FreshBullets();
  };
  run.after_end = [&] {
    EXPECT_GT(spin_before, 7);
    EXPECT_EQ(spin_after, kBoost);
    EXPECT_EQ(fired, 10);
  };
  ASSERT_TRUE(run.Play());
}

// pol reads 1 through present 2; the two presses read in frame 3 flip it once to -1, the three in
// frame 6 once back to 1, the single one in frame 7 to -1; index 0 is never written.
TEST(Gun, SeveralPressesOfDInOneFrameFlipThePolarityOnce) {
  std::vector<int> pol(9, 0);
  testing_support::Run run(kBombShooter, 8);
  run.script = [] {
    for (int i = 0; i < 2; ++i) headless::PressKey(2, kKeyD);
    for (int i = 0; i < 3; ++i) headless::PressKey(5, kKeyD);
    headless::PressKey(6, kKeyD);
  };
  run.each_frame = [&](int present) { pol[present] = variants::pol; };
  run.after_end = [&] { EXPECT_EQ(pol, (std::vector<int>{0, 1, 1, -1, -1, -1, 1, -1, -1})); };
  ASSERT_TRUE(run.Play());
}

struct TurnCase {
  const char* name;
  std::vector<int> keys;
  float rot;  // after three frames held
  friend void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }
};

class Turning : public ::testing::TestWithParam<TurnCase> {};

// Keys are down in frames 3 to 5; each frame Left takes 10 from rot and Right adds 10, so from -90
// three frames give -120, -60, or -90 when both cancel.
TEST_P(Turning, TurnsTenDegreesPerFrameHeld) {
  const TurnCase c = GetParam();
  float rot = 0, drawn = 0;
  testing_support::Run run(kBombShooter, 6);
  run.draw_log = DrawLogging::kEachFrame;
  run.script = [&] {
    for (const int key : c.keys) HoldDuring(key, 3, 5);
  };
  run.each_frame = [&](int present) {
    if (present == 5) rot = Player().rot;
    if (present == 6) drawn = Drawn(DrawCall::Kind::Image, "bilder/spieler.png").at(0).state.rotation;
  };
  run.after_end = [&] {
    EXPECT_EQ(rot, c.rot);
    EXPECT_EQ(drawn, c.rot) << "the picture turns as the gun stood when the update began";
  };
  ASSERT_TRUE(run.Play());
}

INSTANTIATE_TEST_SUITE_P(Keys, Turning,
                         ::testing::Values(TurnCase{"Left", {kKeyLeft}, -120}, TurnCase{"Right", {kKeyRight}, -60},
                                           TurnCase{"Both", {kKeyLeft, kKeyRight}, -90}),
                         testing_support::NamedByItsName());

}  // namespace
