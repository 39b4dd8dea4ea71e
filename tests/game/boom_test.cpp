// The explosion particle: its six random draws, its course and 459-update
// life whatever it drew, the shared picture, and the state it leaves.
#include "game/boom.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/state.h"
#include "tests/game/support/game_fixture.h"
#include "tests/support/drawing_state.h"
#include "tests/support/drawn.h"
#include "tests/support/list_contents.h"

namespace {

using game::tboom;
using game_testing::Walk;
using platform::DrawCall;
using platform::Ref;
using testing_support::DrawingStateLeftIs;
using testing_support::Drawn;
using testing_support::ObjectsIn;

constexpr const char* kShard = "incbin::bilder/boom.png";
constexpr const char* kRing = "incbin::bilder/boom2.png";
// The opacity drawn in a particle's 459th update: 1 multiplied 458 times by the float 0.99, each
// product formed in double and rounded back to float, as the loop in the lifetime test does.
constexpr float kLastOpacity = 0.010021240450441837f;

// What a particle draws from the generator, in the order it draws them.
struct Draws {
  int angle;
  float dist;
  int speed;
  int rot;
  float spin;
};

// Repeats the generator calls that create makes, in the same order, so after reseeding with the
// same seed its result must equal what the particle stored.
Draws ReplayDraws() {
  Draws d{};
  d.angle = platform::Rand(1, 360);
  // The division comes before the conversion, so a draw of 1 to 9 gives 0 and only a draw of 10
  // gives 1.
  d.dist = static_cast<float>(platform::Rand(1, 10) / 10);
  d.speed = platform::Rand(4, 6);
  d.rot = platform::Rand(1, 360);
  // Each halved draw lies in 0..5 (1/2 is 0, 10/2 is 5), so spin lies in -5..5 and is 0 whenever
  // the two halves are equal, for example draws 4 and 5.
  const int first = platform::Rand(1, 10) / 2;
  const int second = platform::Rand(1, 10) / 2;
  d.spin = static_cast<float>(first - second);
  return d;
}

// Loads the shard picture once per test, so every particle made in a test can share the one image.
class ParticleTest : public game_testing::ObjectTest {
 protected:
  void SetUp() override {
    ObjectTest::SetUp();
    shard_ = platform::LoadImage(kShard, -1);
  }
  platform::Image shard_;
};

// Two particles made in a row and replayed in a row show that each create takes exactly six
// numbers, with the second continuing where the first stopped. The last checks show that create
// copies position, grey and image and starts scale and opacity at 1.
TEST_F(ParticleTest, EachParticleDrawsSixNumbersInFieldOrder) {
  for (int seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    // A fresh list for each seed keeps particles from earlier seeds out of the walk.
    game::boomlist = platform::New<platform::TList>();
    platform::SeedRnd(seed);
    auto first = tboom::create(10, 20, 128, shard_);
    auto second = tboom::create(10, 20, 128, shard_);
    platform::SeedRnd(seed);
    for (const Ref<tboom>& p : {first, second}) {
      const Draws d = ReplayDraws();
      EXPECT_EQ(p->angle, d.angle);
      EXPECT_EQ(p->dist, d.dist);
      EXPECT_EQ(p->speed, d.speed);
      EXPECT_EQ(p->rot, d.rot);
      EXPECT_EQ(p->spin, d.spin);
    }
    EXPECT_EQ(first->x, 10.0f);
    EXPECT_EQ(first->y, 20.0f);
    EXPECT_EQ(first->grey, 128);
    EXPECT_EQ(first->image.get(), shard_.get());
    EXPECT_EQ(first->scale, 1.0f);
    EXPECT_EQ(first->alpha, 1.0f);
  }
}

// Thirty particles leave one centre, and every drawn frame is compared exactly with a closed-form
// course worked out from the starting draws.
TEST_F(ParticleTest, BurstLives459UpdatesAlongItsCourseWhateverItDrew) {
  constexpr int kParticles = 30;
  constexpr float kCentreX = 300.25f, kCentreY = 200.5f;
  platform::SeedRnd(11);
  for (int i = 0; i < kParticles; ++i) tboom::create(kCentreX, kCentreY, 0, shard_);
  const auto burst = ObjectsIn<tboom>(game::boomlist);
  std::vector<Draws> start;
  // The starting draws are copied now, because the particles' own fields move on with each update.
  for (const auto& p : burst) start.push_back({p->angle, p->dist, p->speed, p->rot, p->spin});

  float fade = 1.0f;  // opacity and scale of update k: k - 1 factors of 0.99
  // One update past the lifetime: update 460 must draw nothing, which shows the list emptied after
  // 459.
  for (int k = 1; k <= 460; ++k) {
    // Clearing the log leaves only this update's calls for Drawn to see.
    platform::headless::ClearDrawCalls();
    Walk(game::boomlist);
    const auto draws = Drawn(DrawCall::Kind::Image, kShard);
    if (k == 460) {
      EXPECT_TRUE(draws.empty());
      break;
    }
    ASSERT_EQ(draws.size(), static_cast<std::size_t>(kParticles)) << "update " << k;
    for (int i = 0; i < kParticles; ++i) {
      const Draws& s = start[i];
      // Distance after k - 1 steps, in double: the starting distance plus speed per update. For
      // example, dist 1 and speed 5 give 11 at update 3.
      const double dist = s.dist + static_cast<double>(k - 1) * s.speed;
      // The position is converted to float only once, at the end, so exact equality holds only
      // while the particle keeps this order of operations.
      ASSERT_EQ(draws[i].x, static_cast<float>(platform::Cos(s.angle) * dist + kCentreX)) << "update " << k;
      ASSERT_EQ(draws[i].y, static_cast<float>(platform::Sin(s.angle) * dist + kCentreY)) << "update " << k;
      // Rotation grows by spin before each later draw. For example, rot 90 and spin -3 give 81 at
      // update 4.
      ASSERT_EQ(draws[i].state.rotation, static_cast<float>(s.rot + (k - 1) * s.spin)) << "update " << k;
      ASSERT_EQ(draws[i].state.alpha, fade) << "update " << k;
      ASSERT_EQ(draws[i].state.scale_x, fade) << "update " << k;
      ASSERT_EQ(draws[i].state.scale_y, fade) << "update " << k;
    }
    // The 459th update still draws, at kLastOpacity, and the particle leaves the list within that
    // same update.
    if (k == 459) {
      EXPECT_EQ(fade, kLastOpacity);
      EXPECT_EQ(game::boomlist->Count(), 0u);
    } else {
      ASSERT_EQ(game::boomlist->Count(), static_cast<std::size_t>(kParticles)) << "update " << k;
    }
    // Advances the expected fade exactly as the particle does, with the float 0.99 applied in
    // double and the result rounded to float.
    fade = static_cast<float>(static_cast<double>(fade) * 0.99f);
  }
}

// Over twenty seeds a lone particle leaves after exactly 459 walks. The cap of 1000 ends the loop
// if it never leaves.
TEST_F(ParticleTest, LifetimeDoesNotDependOnTheDraws) {
  for (int seed = 100; seed < 120; ++seed) {
    SCOPED_TRACE(seed);
    game::boomlist = platform::New<platform::TList>();
    platform::SeedRnd(seed);
    auto p = tboom::create(0, 0, 255, shard_);
    int updates = 0;
    while (game::boomlist->Count() > 0 && updates < 1000) {
      Walk(game::boomlist);
      ++updates;
    }
    EXPECT_EQ(updates, 459);
    // The update that removes the particle still fades it once more, one factor of 0.99 past
    // kLastOpacity.
    EXPECT_EQ(p->alpha, static_cast<float>(static_cast<double>(kLastOpacity) * 0.99f));
  }
}

TEST_F(ParticleTest, WithoutSpinKeepsItsStartingRotation) {
  // Find a particle whose two halved terms are equal.
  int seed = 1;
  for (;; ++seed) {
    platform::SeedRnd(seed);
    if (ReplayDraws().spin == 0) break;
  }
  platform::SeedRnd(seed);
  auto p = tboom::create(100, 100, 255, shard_);
  const int start = p->rot;
  // The update is called directly rather than through a walk, and each call draws once, giving 50
  // draws.
  for (int k = 0; k < 50; ++k) p->update();
  const auto draws = Drawn(DrawCall::Kind::Image, kShard);
  ASSERT_EQ(draws.size(), 50u);
  for (const DrawCall& d : draws) EXPECT_EQ(d.state.rotation, static_cast<float>(start));
  EXPECT_EQ(p->rot, start);
}

// The early particle is removed at its 459th walk while the late one, made 200 walks later, is
// only at its 259th. The shared ring must survive the removal, and must then survive the maker
// dropping its own reference.
TEST_F(ParticleTest, RemovalLeavesTheSharedPictureToTheMakerAndTheOthers) {
  auto maker_ring = platform::LoadImage(kRing, -1);
  auto early = tboom::create(50, 50, 255, maker_ring);
  for (int k = 0; k < 200; ++k) Walk(game::boomlist);
  auto late = tboom::create(60, 60, 255, maker_ring);
  for (int k = 0; k < 259; ++k) Walk(game::boomlist);  // the early one's 459th
  ASSERT_EQ(game::boomlist->Count(), 1u);
  // Drops the test's reference too, so the collection can reclaim the removed particle.
  early = nullptr;
  platform::GCCollect();

  ASSERT_TRUE(maker_ring);
  // The ring is 15 by 15, hence 225 texels.
  EXPECT_EQ(maker_ring->width, 15);
  EXPECT_EQ(maker_ring->texels.size(), 225u);
  platform::headless::ClearDrawCalls();
  Walk(game::boomlist);
  EXPECT_EQ(Drawn(DrawCall::Kind::Image, kRing).size(), 1u);

  // The maker goes first: the particle alone keeps the picture alive.
  maker_ring = nullptr;
  platform::GCCollect();
  platform::headless::ClearDrawCalls();
  Walk(game::boomlist);
  const auto draws = Drawn(DrawCall::Kind::Image, kRing);
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(late->image->width, 15);
}

// After ten updates the drawing state keeps the particle's grey as all three colours and its last
// opacity and rotation, but scale goes back to 1 and blending to alpha.
TEST_F(ParticleTest, LeavesScaleOneButItsOwnRotationOpacityAndGrey) {
  platform::SeedRnd(3);
  auto p = tboom::create(100, 100, 77, shard_);
  for (int k = 0; k < 10; ++k) p->update();
  const auto draws = Drawn(DrawCall::Kind::Image, kShard);
  ASSERT_EQ(draws.size(), 10u);
  EXPECT_TRUE(DrawingStateLeftIs({.red = 77,
                                  .green = 77,
                                  .blue = 77,
                                  .alpha = draws.back().state.alpha,
                                  .rotation = draws.back().state.rotation,
                                  .scale_x = 1,
                                  .scale_y = 1,
                                  .blend = platform::kBlendAlpha}));
}

}  // namespace
