// The player: its first updates and trail rhythm, the click, the rebound from
// the borders, the drift, the fade-in and the drawing state it leaves.
#include "game/spieler.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/settings.h"
#include "game/spielerfx.h"
#include "game/state.h"
#include "tests/game/support/game_fixture.h"
#include "tests/support/drawing_state.h"
#include "tests/support/drawn.h"
#include "tests/support/list_contents.h"

namespace {

using game::tspieler;
using platform::DrawCall;
using platform::Ref;
using testing_support::DrawingStateLeftIs;
using testing_support::Drawn;
using testing_support::ObjectsIn;
namespace headless = platform::headless;

// The same picture name is used for the trail rings, so Drawn with it matches those drawings too;
// these tests never walk the ring list.
constexpr const char* kPlayerPicture = "incbin::bilder/spieler.png";

// The share of its drift velocity the player keeps per update, by build.
constexpr float kDrift = game::settings::kCredit ? 0.993f : 0.99f;

// A velocity times a factor, and a sum, formed in double and stored as single.
float Times(float v, float factor) { return static_cast<float>(static_cast<double>(v) * factor); }
// The expectations below use EXPECT_EQ, so the test must round the way the game does: once to
// float after the double operation, not after each operand.
float Plus(float a, float b) { return static_cast<float>(static_cast<double>(a) + b); }

// Presses the left button `clicks` times before the next update asks.
void ClickBeforeNextUpdate(int clicks) {
  // Each click is queued at the present reached so far, and the Flip after the loop completes that
  // present.
  for (int i = 0; i < clicks; ++i) headless::ClickMouse(headless::Presented(), 1);
  platform::Flip(-1);
}

// Unlike AddPlayer, NewPlayer sets no position and no spielerx/spielery, so the first update
// starts from the reset globals and lands at the centre (512, 384).
class PlayerTest : public game_testing::ObjectTest {
 protected:
  // The player as the program makes it: New, then appended, position 0.
  Ref<tspieler> NewPlayer() {
    auto player = platform::New<tspieler>();
    platform::ListAddLast(game::spielerlist, player);
    return player;
  }
};

// One update: 0.05 is the first fade-in step, and no ring yet, since rings come every third
// update.
TEST_F(PlayerTest, FirstUpdateDrawsWhiteAtTheCentreTurnedAndFaint) {
  auto player = NewPlayer();
  player->update();

  const auto draws = Drawn(DrawCall::Kind::Image, kPlayerPicture);
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].x, 512.0f);
  EXPECT_EQ(draws[0].y, 384.0f);
  EXPECT_EQ(draws[0].state.red, 255);
  EXPECT_EQ(draws[0].state.green, 255);
  EXPECT_EQ(draws[0].state.blue, 255);
  EXPECT_EQ(draws[0].state.alpha, 0.05f);
  EXPECT_EQ(draws[0].state.rotation, -90.0f);
  EXPECT_EQ(draws[0].state.scale_x, 1.0f);
  EXPECT_EQ(draws[0].state.scale_y, 1.0f);
  EXPECT_EQ(player->x, 512.0f);
  EXPECT_EQ(player->y, 384.0f);
  EXPECT_EQ(game::spielerfxlist->Count(), 0u);
}

TEST_F(PlayerTest, TrailComesEveryThirdUpdateWithThePositionAndGreyOfTheUpdateBefore) {
  auto player = NewPlayer();
  game::spielerspx = 1;  // every update has a position of its own
  game::spielerspy = -2;
  player->update();
  player->update();
  EXPECT_EQ(game::spielerfxlist->Count(), 0u);
  const float second_x = player->x;
  const float second_y = player->y;

  game::pol = -1;  // the third update turns the player black
  // Seeding 7 before the update and again before the four Rand calls replays the draws the update
  // used for the ring, so its jitter can be recomputed: Rand(1,3) minus Rand(1,3) per axis, from
  // -2 to 2.
  platform::SeedRnd(7);
  player->update();
  platform::SeedRnd(7);
  const int x_plus = platform::Rand(1, 3), x_minus = platform::Rand(1, 3);
  const int y_plus = platform::Rand(1, 3), y_minus = platform::Rand(1, 3);

  const auto trail = ObjectsIn<game::tspielerfx>(game::spielerfxlist);
  ASSERT_EQ(trail.size(), 1u);
  // The ring takes the second update's position and grey (white), not the third's, although the
  // third already turned the player black.
  EXPECT_EQ(trail[0]->x, Plus(second_x, static_cast<float>(x_plus - x_minus)));
  EXPECT_EQ(trail[0]->y, Plus(second_y, static_cast<float>(y_plus - y_minus)));
  EXPECT_EQ(trail[0]->grey, 255);
  EXPECT_EQ(player->grey, 0);

  std::vector<std::size_t> counts;
  // The ring list is never walked here, so no ring fades away; the count grows only at updates 6
  // and 9.
  for (int update = 4; update <= 9; ++update) {
    player->update();
    counts.push_back(game::spielerfxlist->Count());
  }
  EXPECT_EQ(counts, (std::vector<std::size_t>{1, 1, 2, 2, 2, 3}));
}

TEST_F(PlayerTest, ClicksBetweenTwoUpdatesFlipThePolarityOnceFromTheNextUpdate) {
  for (int clicks : {1, 2, 3}) {
    SCOPED_TRACE(clicks);
    // Each click count starts from the reset state with pol at 1, so a single flip must give -1.
    game_testing::ResetGameState();
    auto player = NewPlayer();
    player->update();
    ClickBeforeNextUpdate(clicks);
    headless::ClearDrawCalls();
    // Two updates after the clicks, any number of clicks gives one flip and pol ends at -1.
    player->update();  // reads the clicks but still shows the old colour
    player->update();

    const auto draws = Drawn(DrawCall::Kind::Image, kPlayerPicture);
    ASSERT_EQ(draws.size(), 2u);
    // The update that read the clicks drew white at 0.1, the second fade step. The next update
    // drew black at 0.05, so the flip also restarts the fade-in.
    EXPECT_EQ(draws[0].state.red, 255);
    EXPECT_EQ(draws[0].state.alpha, 0.1f);
    EXPECT_EQ(draws[1].state.red, 0);
    EXPECT_EQ(draws[1].state.alpha, 0.05f);
    EXPECT_EQ(game::pol, -1);
  }
}

TEST_F(PlayerTest, ClicksBeforeTwoUpdatesFlipTwice) {
  auto player = NewPlayer();
  ClickBeforeNextUpdate(1);
  player->update();
  ClickBeforeNextUpdate(1);
  player->update();
  // One click before each update flips pol twice, back to 1. Each flip sets alpha to 0, and grey
  // lags pol by one update.
  EXPECT_EQ(game::pol, 1);
  EXPECT_EQ(player->alpha, 0.0f);
  EXPECT_EQ(player->grey, 0);  // the second update drew the first flip
}

struct ReboundCase {
  const char* name;
  float x, y;      // position before the update
  float spx, spy;  // drift velocity
  float bx, by;    // knock-back velocity
  // Whether this update must reverse and amplify that axis's velocities.
  bool flip_x, flip_y;
};

// The band is 20 to 1004 in x and 20 to 748 in y, and a landing exactly on a limit counts as
// inside. For example, 22 - 1 - 1 = 20 keeps its velocities, while 21.5 - 1 - 1 = 19.5 flips them.
// The last case lands at 10.75 with velocities already pointing inward and is still flipped, so
// only the position decides.
const ReboundCase kRebounds[] = {
    {"x lands on 20", 22, 384, -1, 0, -1, 0, false, false},
    {"x lands on 1004", 1002, 384, 1, 0, 1, 0, false, false},
    {"x lands on 19.5", 21.5f, 384, -1, 0, -1, 0, true, false},
    {"x lands on 1004.5", 1002.5f, 384, 1, 0, 1, 0, true, false},
    {"y lands on 20", 512, 22, 0, -1, 0, -1, false, false},
    {"y lands on 748", 512, 746, 0, 1, 0, 1, false, false},
    {"y lands on 19.5", 512, 21.5f, 0, -1, 0, -1, false, true},
    {"y lands on 748.5", 512, 746.5f, 0, 1, 0, 1, false, true},
    {"beyond a corner", 21.5f, 746.5f, -1, 1, -1, 1, true, true},
    {"outside and already moving back", 10, 384, 0.5f, 0, 0.25f, 0, true, false},
};

TEST_F(PlayerTest, ReboundReversesAndAmplifiesTheDampedVelocitiesOutsideTheBand) {
  for (const ReboundCase& c : kRebounds) {
    SCOPED_TRACE(c.name);
    game_testing::ResetGameState();
    auto player = AddPlayer(c.x, c.y);
    game::spielerspx = c.spx;
    game::spielerspy = c.spy;
    game::spielerboomx = c.bx;
    game::spielerboomy = c.by;
    player->update();

    // Damping comes first, then the flip multiplies by -1.01, each step rounded to float.
    auto expect = [](float v, float damping, bool flip) {
      const float damped = Times(v, damping);
      return flip ? Times(damped, -1.01f) : damped;
    };
    // The position moves by the velocities as they were before damping and flipping.
    EXPECT_EQ(game::spielerx, Plus(Plus(c.x, c.spx), c.bx));
    EXPECT_EQ(game::spielery, Plus(Plus(c.y, c.spy), c.by));
    EXPECT_EQ(game::spielerspx, expect(c.spx, kDrift, c.flip_x));
    EXPECT_EQ(game::spielerspy, expect(c.spy, kDrift, c.flip_y));
    EXPECT_EQ(game::spielerboomx, expect(c.bx, 0.97f, c.flip_x));
    EXPECT_EQ(game::spielerboomy, expect(c.by, 0.97f, c.flip_y));
  }
}

TEST_F(PlayerTest, ReboundRepeatsWhileThePlayerStaysOutside) {
  auto player = AddPlayer(20, 384);
  game::spielerspx = -0.2f;
  game::spielerboomx = -0.3f;
  // 20 - 0.2 - 0.3 = 19.5, outside, so both velocities flip to inward.
  player->update();  // lands at 19.5
  ASSERT_LT(game::spielerx, 20.0f);
  const float spx_after_first = Times(Times(-0.2f, kDrift), -1.01f);
  const float bx_after_first = Times(Times(-0.3f, 0.97f), -1.01f);
  ASSERT_EQ(game::spielerspx, spx_after_first);
  ASSERT_EQ(game::spielerboomx, bx_after_first);

  // The flipped velocities add about 0.2 + 0.294 ≈ 0.494, leaving x near 19.99, still outside. So
  // they are damped and flipped again and now point outward.
  player->update();  // moves back, but not past 20
  EXPECT_LT(game::spielerx, 20.0f);
  EXPECT_EQ(game::spielerspx, Times(Times(spx_after_first, kDrift), -1.01f));
  EXPECT_EQ(game::spielerboomx, Times(Times(bx_after_first, 0.97f), -1.01f));
}

TEST_F(PlayerTest, DriftDecaysByTheBuildsFactorAndKnockBackBy097) {
  // Drift velocity after each of three updates without forces.
  const float kCourse[2][3] = {{0.99f, 0.9801000356674194f, 0.9702990651130676f},
                               {0.993f, 0.9860489368438721f, 0.9791465401649475f}};
  // Each row holds the build's factor to the powers 1 to 3, as float; row 0 is 0.99 and row 1 is
  // 0.993.
  const float* course = kCourse[game::settings::kCredit ? 1 : 0];

  auto player = AddPlayer(512, 384);
  game::spielerspx = 1;
  game::spielerspy = -1;
  game::spielerboomx = 0.5f;
  player->update();
  // 512 + 1 + 0.5 = 513.5 and 384 - 1 = 383; knock-back then decays 0.5 × 0.97 = 0.485.
  EXPECT_EQ(game::spielerx, 513.5f);  // drift and knock-back both moved it
  EXPECT_EQ(game::spielery, 383.0f);
  EXPECT_EQ(game::spielerboomx, 0.485f);
  // The first check reads what the update above left, so the course covers three updates in all.
  for (int update = 0; update < 3; ++update) {
    if (update > 0) player->update();
    EXPECT_EQ(game::spielerspx, course[update]) << "update " << update + 1;
    EXPECT_EQ(game::spielerspy, -course[update]) << "update " << update + 1;
  }
}

TEST_F(PlayerTest, OpacityReachesFullInTheTwentiethUpdateAndStays) {
  auto player = NewPlayer();
  // Alpha grows by 0.05 per update, so 19 updates stay below 1.
  for (int update = 1; update <= 19; ++update) {
    player->update();
    EXPECT_LT(player->alpha, 1.0f) << update;
  }
  player->update();
  // Twenty float additions of 0.05 overshoot 1 slightly. The next update leaves the value
  // unchanged, so the fade-in stops once alpha passes 1.
  EXPECT_EQ(player->alpha, 1.0000001192092896f);
  player->update();
  EXPECT_EQ(player->alpha, 1.0000001192092896f);
  const auto draws = Drawn(DrawCall::Kind::Image, kPlayerPicture);
  ASSERT_EQ(draws.size(), 21u);
  // The nineteenth drawing already carries the rounding drift. The twentieth records 1.0 although
  // the stored alpha is a little more.
  EXPECT_EQ(draws[18].state.alpha, 0.9500001668930054f);
  EXPECT_EQ(draws[19].state.alpha, 1.0f);
}

TEST_F(PlayerTest, LeavesRotationZeroItsGreyItsOpacityAndTheScaleItFound) {
  for (int pol : {1, -1}) {
    SCOPED_TRACE(pol);
    game_testing::ResetGameState();
    headless::ClearDrawCalls();
    game::pol = pol;
    auto player = NewPlayer();
    platform::SetScale(0.5f, 2);  // whatever the drawing before left
    platform::SetRotation(33);
    player->update();

    const auto draws = Drawn(DrawCall::Kind::Image, kPlayerPicture);
    ASSERT_EQ(draws.size(), 1u);
    // The drawing rotates by -90 but keeps the 0.5 by 2 scale set beforehand.
    EXPECT_EQ(draws[0].state.rotation, -90.0f);
    EXPECT_EQ(draws[0].state.scale_x, 0.5f);
    EXPECT_EQ(draws[0].state.scale_y, 2.0f);
    EXPECT_EQ(player->rot, -90.0f);

    const int grey = pol > 0 ? 255 : 0;
    // After drawing, only the rotation is put back to 0; colour, opacity and the found scale stay
    // as drawn.
    EXPECT_TRUE(DrawingStateLeftIs({.red = grey,
                                    .green = grey,
                                    .blue = grey,
                                    .alpha = 0.05f,
                                    .rotation = 0,
                                    .scale_x = 0.5f,
                                    .scale_y = 2,
                                    .blend = platform::kBlendAlpha}));
  }
}

}  // namespace
