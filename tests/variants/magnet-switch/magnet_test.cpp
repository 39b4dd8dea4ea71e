// The field: the magnet rule, the screen edges for the player and the
// enemies, and what the player's touch does to enemies and balls.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "assets/magnet_switch_pictures.h"
#include "platform/headless.h"
#include "tests/variants/magnet-switch/support/switch_run.h"
#include "tests/variants/support/variant_world.h"
#include "variants/common/extra.h"
#include "variants/common/gegner.h"
#include "variants/common/lists.h"
#include "variants/magnet-switch/state.h"

namespace {

using platform::DrawCall;
using switch_testing::DrawLogging;
using switch_testing::Drawn;
using switch_testing::kBall;
using switch_testing::kEnemy;
using switch_testing::MakeEnemy;
using switch_testing::PinPlayer;
namespace headless = platform::headless;

using SwitchField = switch_testing::SwitchTest;

TEST_F(SwitchField, SameColourPullsTheOtherPushes) {
  // An enemy 60 right of and 80 below a player held in the middle, force 10:
  // distance 100, so a velocity of 0.1 along the line, (0.06, 0.08).
  struct Case {
    int charge, pol;
    int sign;  // +1 towards the enemy, -1 away
  };
  const Case cases[] = {{0, 1, 1}, {0, -1, -1}, {1, 1, -1}, {1, -1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "enemy charge " << c.charge << ", player polarity " << c.pol);
    testing_support::Run run(program_, 2);
    run.draw_log = DrawLogging::kEachFrame;
    run.each_frame = [&](int present) {
      if (present == 1) {
        variants::aktiv = 1;
        variants::pol = c.pol;
        PinPlayer();
        MakeEnemy(572, 464, 0, 0, 10, c.charge);
        return;
      }
      EXPECT_FLOAT_EQ(variants::spielerspx, c.sign * 0.06f);
      EXPECT_FLOAT_EQ(variants::spielerspy, c.sign * 0.08f);
      // The line in the enemy's colour, then its picture.
      const int grey = c.charge ? 0 : 255;
      std::vector<DrawCall::Kind> enemy_calls;
      for (const DrawCall& call : headless::DrawCalls()) {
        if (call.kind == DrawCall::Kind::Line) {
          EXPECT_EQ((std::vector<float>{call.x, call.y, call.x2, call.y2}), (std::vector<float>{572, 464, 512, 384}));
          EXPECT_EQ(call.state.alpha, 1);
          EXPECT_EQ(call.state.rotation, 0);
        }
        if (call.kind == DrawCall::Kind::Line || call.what == kEnemy) {
          enemy_calls.push_back(call.kind);
          EXPECT_EQ(call.state.red, grey);
        }
      }
      EXPECT_EQ(enemy_calls, (std::vector<DrawCall::Kind>{DrawCall::Kind::Line, DrawCall::Kind::Image}));
    };
    ASSERT_TRUE(run.Play());
  }
}

TEST_F(SwitchField, APlayerOutsideAnEdgeJittersThereWithNoForce) {
  // No force acts: magnetism stays off. Every frame outside an edge turns the
  // velocity back, damped, too weak to bring the player in. Both axes at once:
  // beyond the left edge and beyond the bottom one.
  struct Axis {
    const char* edge;
    float* position;
    float* velocity;
    float start, speed;
    float low, high, settled;
  };
  const Axis axes[] = {
      {"left", &variants::spielerx, &variants::spielerspx, -10, -0.5f, -10.5f, -10, -10.25f},
      {"bottom", &variants::spielery, &variants::spielerspy, 778, 0.5f, 778, 778.5f, 778.25f},
  };
  constexpr int kFrames = 1001;
  std::vector<std::vector<float>> places(std::size(axes)), speeds(std::size(axes));
  testing_support::Run run(program_, kFrames);
  run.each_frame = [&](int present) {
    for (std::size_t a = 0; a < std::size(axes); ++a) {
      if (present > 1) {
        places[a].push_back(*axes[a].position);
        speeds[a].push_back(*axes[a].velocity);
      }
      if (present == 1) {
        *axes[a].position = axes[a].start;
        *axes[a].velocity = axes[a].speed;
      }
    }
  };
  run.after_end = [&] {
    for (std::size_t a = 0; a < std::size(axes); ++a) {
      const Axis& axis = axes[a];
      SCOPED_TRACE(axis.edge);
      const std::vector<float>& p = places[a];
      ASSERT_EQ(p.size(), 1000u);
      // One step out, the velocity damped by 0.995 and turned back.
      EXPECT_EQ(p[0], axis.start + axis.speed);
      EXPECT_FLOAT_EQ(speeds[a][0], -axis.speed * 0.995f);
      for (std::size_t i = 0; i < p.size(); ++i) {
        SCOPED_TRACE(i + 2);
        ASSERT_GE(p[i], axis.low);
        ASSERT_LE(p[i], axis.high);
      }
      // It settles halfway between its first two places.
      EXPECT_NEAR(p.back(), axis.settled, 0.005);
      EXPECT_NEAR(p[p.size() - 2], axis.settled, 0.005);
    }
  };
  ASSERT_TRUE(run.Play());
}

TEST_F(SwitchField, AnEnemyLeavesOnlyOnceItIsBeyondTheEdgeItCrosses) {
  struct Case {
    const char* edge;
    float x, y, spx, spy;
    int last_update;  // the update that removes it
  };
  const Case cases[] = {
      {"left", 0, 100, 1, 0, 1025},
      {"right", 1024, 700, -1, 0, 1025},
      {"top", 100, 0, 0, 1, 769},
      {"bottom", 900, 768, 0, -1, 769},
  };
  constexpr int kMade = 1;  // made between frames 1 and 2: first update in frame 2
  std::vector<platform::Ref<variants::tgegner>> enemies;
  std::vector<int> removed_in(std::size(cases), 0);
  testing_support::Run run(program_, kMade + 1025 + 1);
  run.each_frame = [&](int present) {
    if (present == kMade)
      for (const Case& c : cases) enemies.push_back(MakeEnemy(c.x, c.y, c.spx, c.spy, 10, 0));
    for (std::size_t i = 0; i < enemies.size(); ++i)
      if (!removed_in[i] && !variants::gegnerlist->Contains(enemies[i].get())) removed_in[i] = present;
  };
  run.after_end = [&] {
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      SCOPED_TRACE(cases[i].edge);
      EXPECT_EQ(removed_in[i] - kMade, cases[i].last_update);
    }
  };
  ASSERT_TRUE(run.Play());
}

TEST_F(SwitchField, ATouchedEnemyVanishesUnseenAndEachTouchedBallCounts) {
  struct Case {
    const char* name;
    std::vector<std::pair<float, float>> enemies, balls;  // placed on the player
    int counted;
  };
  const Case cases[] = {
      // 20 pixels from the player: it would pull with force / 20.
      {"an enemy", {{532, 384}}, {}, 0},
      {"two balls", {}, {{512, 384}, {530, 390}}, 2},
      {"an enemy and a ball", {{512, 404}}, {{496, 384}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<platform::Ref<platform::Object>> made;
    int bomb_before = 0;
    testing_support::Run run(program_, 3);
    run.draw_log = DrawLogging::kEachFrame;
    run.each_frame = [&](int present) {
      if (present == 1) {
        variants::aktiv = 1;  // a surviving enemy would draw its line and pull
        PinPlayer();
        bomb_before = variants::bomb;
        for (auto [x, y] : c.enemies) made.emplace_back(MakeEnemy(x, y, 0, 0, 10, 0));
        for (auto [x, y] : c.balls) {
          platform::Ref<variants::textra> ball = variants::textra::create();
          ball->x = static_cast<int>(x);
          ball->y = static_cast<int>(y);
          made.emplace_back(ball);
        }
        return;
      }
      if (present == 2) {
        for (const auto& o : made) {
          EXPECT_FALSE(variants::gegnerlist->Contains(o.get()));
          EXPECT_FALSE(variants::extralist->Contains(o.get()));
        }
        EXPECT_TRUE(Drawn(DrawCall::Kind::Image, kEnemy).empty());
        EXPECT_TRUE(Drawn(DrawCall::Kind::Line).empty());
        EXPECT_EQ(Drawn(DrawCall::Kind::Image, kBall).size(), variants::extralist->Count())
            << "only the balls left are drawn";
        EXPECT_EQ(variants::spielerspx, 0);
        EXPECT_EQ(variants::spielerspy, 0);
        EXPECT_EQ(variants::bomb, bomb_before + c.counted);
        EXPECT_EQ(variants::aktiv, 1);
        EXPECT_EQ(variants::pol, 1);
        return;
      }
      const auto texts = testing_support::TextsDrawn();
      ASSERT_FALSE(texts.empty());
      EXPECT_EQ(texts[0], "ERFOLGE...... " + std::to_string(bomb_before + c.counted));
    };
    ASSERT_TRUE(run.Play());
  }
}

// A single enemy, driven on its own.
class SwitchEnemy : public variants_testing::VariantWorld {
 protected:
  void SetUp() override {
    VariantWorld::SetUp();
    for (const assets::EmbeddedFile& p : assets::kMagnetSwitchPictures) platform::IncbinAdd(p.name, p.data, p.size);
  }
};

TEST_F(SwitchEnemy, OneOnThePlayersCentreNeitherPullsNorPushes) {
  // The player's update removes such an enemy first; on its own it has no
  // direction to pull in, and the player's velocity stays finite.
  variants::aktiv = 1;
  for (int charge : {0, 1}) {
    SCOPED_TRACE(charge);
    platform::Ref<variants::tgegner> enemy = MakeEnemy(512, 384, 0, 0, 10, charge);
    enemy->update();
    EXPECT_EQ(enemy->dist, 0);
    EXPECT_EQ(variants::spielerspx, 0);
    EXPECT_EQ(variants::spielerspy, 0);
  }
}

}  // namespace
