// Spawn waves and the ball chance: when they come, what force a wave's enemy
// gets, the wave counter, and the order of the random draws in a frame.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "tests/support/list_contents.h"
#include "tests/variants/magnet-switch/support/switch_run.h"
#include "variants/common/extra.h"
#include "variants/common/gegner.h"
#include "variants/common/lists.h"
#include "variants/magnet-switch/state.h"

namespace {

using switch_testing::DrawLogging;
using testing_support::Arrivals;
using testing_support::TextsDrawn;

using SwitchWaves = switch_testing::SwitchTest;

// Where an enemy made on an edge is after its first step in.
bool OneStepInFromAnEdge(const variants::tgegner& e) {
  const bool whole = e.x == std::floor(e.x) && e.y == std::floor(e.y);
  const bool left = e.x == 1 && e.spx == 1 && e.spy == 0 && e.y >= 0 && e.y <= 768;
  const bool right = e.x == 1023 && e.spx == -1 && e.spy == 0 && e.y >= 0 && e.y <= 768;
  const bool top = e.y == 1 && e.spy == 1 && e.spx == 0 && e.x >= 0 && e.x <= 1024;
  const bool bottom = e.y == 767 && e.spy == -1 && e.spx == 0 && e.x >= 0 && e.x <= 1024;
  return whole && (left || right || top || bottom);
}

TEST_F(SwitchWaves, AWaveEvery301FramesWithAForceThatGrowsTo100) {
  struct Case {
    const char* name;
    float hard;                 // at the start of the run
    std::vector<float> forces;  // of the three waves' enemies
  };
  const Case cases[] = {
      {"the first waves", 0.5f, {1.0f, 1.5f, 2.0f}},
      {"after 197 waves", 99.0f, {99.5f, 100.0f, 100.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    struct Wave {
      int frame;
      int enemies;
      float force;
      bool on_edge;
    };
    std::vector<Wave> waves;
    std::vector<std::string> counters;  // the wave counter drawn in frames 301, 302, 602, 603
    Arrivals arrivals;
    testing_support::Run run(program_, 904);
    run.draw_log = DrawLogging::kEachFrame;
    run.each_frame = [&](int present) {
      if (present == 1) variants::hard = c.hard;
      const auto fresh = arrivals.Take<variants::tgegner>(variants::gegnerlist);
      if (!fresh.empty())
        waves.push_back({present, static_cast<int>(fresh.size()), fresh[0]->force, OneStepInFromAnEdge(*fresh[0])});
      if (present == 301 || present == 302 || present == 602 || present == 603) counters.push_back(TextsDrawn().at(1));
    };
    run.after_end = [&] {
      ASSERT_EQ(waves.size(), 3u);
      for (std::size_t i = 0; i < waves.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(waves[i].frame, 301 * static_cast<int>(i + 1));
        EXPECT_EQ(waves[i].enemies, 1);
        EXPECT_EQ(waves[i].force, c.forces[i]);
        EXPECT_TRUE(waves[i].on_edge);
      }
      EXPECT_EQ(variants::hard, c.forces.back());
      // The counter shows a wave from the frame after it.
      EXPECT_EQ(counters,
                (std::vector<std::string>{"SPIELSTUFE... 0", "SPIELSTUFE... 1", "SPIELSTUFE... 1", "SPIELSTUFE... 2"}));
    };
    ASSERT_TRUE(run.Play());
  }
}

TEST_F(SwitchWaves, AWaveFrameDrawsSidePlaceChargeThenTheBallChanceAndTheBall) {
  // Seeds the generator just before the wave's frame with a seed whose
  // chance draw, Rand(0, 500), is the case's roll (and whose ball would lie
  // away from the player), then replays the draws. Only a roll below 1 makes
  // a ball.
  struct Expected {
    int side = 0, place = 0, charge = 0, roll = 0, ball_x = 0, ball_y = 0;
  };
  for (const int roll : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "roll " << roll);
    Expected want;
    Arrivals arrivals;
    testing_support::Run run(program_, 301);
    run.each_frame = [&](int present) {
      if (present < 301) arrivals.Take<variants::textra>(variants::extralist);
      if (present != 300) return;
      for (int seed = 1;; ++seed) {
        platform::SeedRnd(seed);
        want.side = platform::Rand(1, 4);
        want.place = want.side % 2 ? platform::Rand(0, 768) : platform::Rand(0, 1024);
        want.charge = platform::Rand(0, 1);
        want.roll = platform::Rand(0, 500);
        if (want.roll != roll) continue;
        want.ball_x = platform::Rand(50, 974);
        want.ball_y = platform::Rand(50, 718);
        if (std::abs(want.ball_x - 512) + std::abs(want.ball_y - 384) < 100) continue;
        platform::SeedRnd(seed);
        return;
      }
    };
    run.after_end = [&] {
      ASSERT_EQ(variants::gegnerlist->Count(), 1u);
      const auto e = testing_support::ObjectsIn<variants::tgegner>(variants::gegnerlist).front();
      const float place = static_cast<float>(want.place);
      const float start[][2] = {{0, place}, {place, 0}, {1024, place}, {place, 768}};
      EXPECT_EQ(e->x - e->spx, start[want.side - 1][0]);
      EXPECT_EQ(e->y - e->spy, start[want.side - 1][1]);
      EXPECT_EQ(e->charge, want.charge);
      const auto fresh = arrivals.Take<variants::textra>(variants::extralist);
      if (roll >= 1) {
        EXPECT_TRUE(fresh.empty()) << "a roll of " << roll << " makes no ball";
        return;
      }
      ASSERT_EQ(fresh.size(), 1u) << "the wave's frame made a ball";
      EXPECT_EQ(fresh[0]->x, want.ball_x);
      EXPECT_EQ(fresh[0]->y, want.ball_y);
    };
    ASSERT_TRUE(run.Play());
  }
}

}  // namespace
