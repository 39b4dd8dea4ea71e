// Checks of the rules that the magnet duo and the magnet solo share, each a
// whole run of the program under test. Each program's tests call them.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/variants/magnet/magnet_run.h"

namespace magnet_testing {

using platform::DrawCall;
using platform::kKeyD;
using platform::kKeyLeft;
using platform::kKeyRight;
using platform::Ref;
using testing_support::ObjectsIn;
using variants::textra;
using variants::tgegner;
namespace headless = platform::headless;

// One enemy at rest beside the resting player, with the given charge (where
// the program's enemies have one) and the player's polarity set, D pressed in
// the next frame when asked: after that frame the player's velocity is
// force / dist towards the enemy (direction +1) or away from it (-1).
inline void ExpectOnePull(int charge, int pol, bool press_d, int direction) {
  constexpr float kX = 712, kY = 284, kForce = 30;
  Velocity want{};
  testing_support::Run run(kProgram, 11);
  run.script = [&] {
    if (press_d) headless::PressKey(SeenIn(11), kKeyD);
  };
  run.each_frame = [&](int present) {
    if (present == 10) {
      PlaceEnemy(kX, kY, 0, 0, kForce)->charge = charge;
      variants::pol = pol;
      want = AfterOnePull(kX, kY, kForce, direction);
    }
    if (present != 11) return;
    EXPECT_EQ(variants::spielerspx, want.x);
    EXPECT_EQ(variants::spielerspy, want.y);
    EXPECT_EQ(variants::pol, press_d ? -pol : pol);
  };
  ASSERT_TRUE(run.Play());
}

// The texts of every frame up to `frames`, against `want(present)`. A ball
// comes under the player after frame 20 and is taken in frame 21; the player
// is held in the middle, so the waves' enemies cannot move it.
inline void ExpectCounterTexts(int frames, const std::function<std::vector<std::string>(int present)>& want) {
  testing_support::Run run(kProgram, frames);
  run.draw_log = DrawLogging::kEachFrame;
  run.each_frame = [&](int present) {
    if (present == 20) PlaceBall(512, 384);
    PinPlayer();
    EXPECT_EQ(TextsDrawn(), want(present)) << present;
  };
  ASSERT_TRUE(run.Play());
}

// What an enemy with the given charge (where the program's enemies have one),
// put at (100, 100) with a step of (1, 0), draws in its first update: its
// picture and its line to the player, in the order drawn.
inline void ExpectEnemyDrawing(int charge, const std::function<void(const std::vector<DrawCall>&)>& check) {
  testing_support::Run run(kProgram, 11);
  run.draw_log = DrawLogging::kEachFrame;
  run.each_frame = [&](int present) {
    if (present == 10) PlaceEnemy(100, 100, 1, 0, 1)->charge = charge;
    if (present != 11) return;
    // The enemy's picture and its line, in the order drawn.
    std::vector<DrawCall> drawn;
    for (const DrawCall& c : headless::DrawCalls())
      if (c.what == "bilder/gegner.png" || c.kind == DrawCall::Kind::Line) drawn.push_back(c);
    ASSERT_EQ(drawn.size(), 2u);
    for (const DrawCall& c : drawn) {
      EXPECT_EQ(c.x, 100.0f);  // where it stood before its step
      EXPECT_EQ(c.y, 100.0f);
      EXPECT_EQ(c.state.rotation, 0.0f);
    }
    check(drawn);
  };
  ASSERT_TRUE(run.Play());
}

// With nothing pulling, a player outside the left edge has its velocity
// turned in every frame and stays out: from x -10 at -0.5 it keeps between
// -10.5 and -10 and settles near -10.25. No wave comes before frame 301.
inline void ExpectJitterOutsideTheLeftEdge() {
  float last = 0, before_last = 0;
  testing_support::Run run(kProgram, 300);
  run.each_frame = [&](int present) {
    if (present == 10) {
      variants::spielerx = -10;
      variants::spielerspx = -0.5f;
    }
    if (present <= 10) return;
    EXPECT_GE(variants::spielerx, -10.5f) << present;
    EXPECT_LE(variants::spielerx, -10.0f) << present;
    EXPECT_EQ(variants::spielery, 384.0f);
    before_last = last;
    last = variants::spielerx;
    if (present == 300) {
      EXPECT_NEAR(last, -10.25f, 0.05f);
      EXPECT_NEAR((last + before_last) / 2, -10.25f, 0.005f);
    }
  };
  ASSERT_TRUE(run.Play());
}

// Enemies put on each edge, heading across the screen: an edge is inside,
// so none leaves in its first update; each leaves in the update that takes it
// beyond the far edge, its 1025th across the width, its 769th down or up. The
// player is held in the middle, out of their way.
inline void ExpectEnemiesLeaveOnlyBeyondTheFarEdge() {
  struct Case {
    float x, y, spx, spy;
    int updates;  // the update that removes it
  };
  const std::vector<Case> cases = {
      {0, 50, 1, 0, 1025}, {1024, 700, -1, 0, 1025}, {50, 0, 0, 1, 769}, {974, 768, 0, -1, 769}};
  constexpr int kMade = 10;  // made after this frame, first updated in the next
  std::vector<Ref<tgegner>> enemies;
  std::vector<int> removed_in(cases.size(), 0);
  testing_support::Run run(kProgram, kMade + 1026);
  run.each_frame = [&](int present) {
    PinPlayer();
    if (present == kMade) {
      for (const Case& c : cases) enemies.push_back(PlaceEnemy(c.x, c.y, c.spx, c.spy, 0));
      return;
    }
    for (std::size_t i = 0; i < enemies.size(); ++i) {
      if (!removed_in[i] && !variants::gegnerlist->Contains(enemies[i].get())) removed_in[i] = present - kMade;
    }
    if (present == kMade + 1) {
      for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(enemies[i]->x, cases[i].x + cases[i].spx) << i;
        EXPECT_EQ(enemies[i]->y, cases[i].y + cases[i].spy) << i;
      }
    }
  };
  run.after_end = [&] {
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(removed_in[i], cases[i].updates) << "enemy " << i;
  };
  ASSERT_TRUE(run.Play());
}

// An enemy and two balls under the player: the player's update, which comes
// first, removes the enemy before it can pull or draw anything, and takes
// both balls, each counted, before they are drawn.
inline void ExpectTouchedThingsGoBeforeTheyAct() {
  Ref<tgegner> enemy;
  std::vector<Ref<textra>> balls;
  testing_support::Run run(kProgram, 12);
  run.draw_log = DrawLogging::kEachFrame;
  run.each_frame = [&](int present) {
    if (present == 10) {
      enemy = PlaceEnemy(517, 384, 0, 0, 50);
      balls = {PlaceBall(512, 384), PlaceBall(520, 390)};
    }
    if (present != 11) return;
    EXPECT_FALSE(variants::gegnerlist->Contains(enemy.get()));
    EXPECT_EQ(variants::spielerspx, 0.0f);
    EXPECT_EQ(variants::spielerspy, 0.0f);
    EXPECT_TRUE(Drawn(DrawCall::Kind::Image, "bilder/gegner.png").empty());
    EXPECT_TRUE(Drawn(DrawCall::Kind::Line).empty());
    for (const auto& ball : balls) EXPECT_FALSE(variants::extralist->Contains(ball.get()));
    EXPECT_EQ(variants::bomb, 2);
    EXPECT_EQ(Drawn(DrawCall::Kind::Image, "bilder/extra.png").size(), variants::extralist->Count());
  };
  ASSERT_TRUE(run.Play());
}

// The random numbers of a frame come in this order: in a wave frame the edge,
// then per enemy its place (and its charge, where it has one); then, in every
// frame, the ball chance, Rand(0, 1000), which makes a ball below 1 only; when
// it does, the ball's x and y. The hook seeds the generator before the frame
// with a seed whose chance draws the case's roll, then replays the draws.
inline void ExpectRandomDrawsInTheirOrder(bool charged) {
  struct Case {
    int frame;
    bool wave;
    int roll;  // of the ball chance
  };
  for (const Case c : {Case{150, false, 0}, Case{301, true, 0}, Case{150, false, 1}, Case{301, true, 1}}) {
    SCOPED_TRACE(testing::Message() << "frame " << c.frame << " roll " << c.roll);
    int seed = 0;
    std::size_t balls_before = 0;
    // The draws of the frame under one seed.
    struct Draws {
      int side = 0, place = 0, charge = 0, roll = 0, ball_x = 0, ball_y = 0;
    };
    auto draw = [&](int s) {
      Draws d;
      platform::SeedRnd(s);
      if (c.wave) {
        d.side = platform::Rand(1, 4);
        d.place = (d.side == 1 || d.side == 3) ? platform::Rand(0, 768) : platform::Rand(0, 1024);
        if (charged) d.charge = platform::Rand(0, 1);
      }
      d.roll = platform::Rand(0, 1000);
      if (d.roll < 1) {
        d.ball_x = platform::Rand(50, 974);
        d.ball_y = platform::Rand(50, 718);
      }
      return d;
    };
    testing_support::Run run(kProgram, c.frame);
    run.each_frame = [&](int present) {
      if (present == c.frame - 1) {
        variants::spielerx = -500;  // out of everything's way
        for (seed = 1; draw(seed).roll != c.roll; ++seed) {
        }
        platform::SeedRnd(seed);
        balls_before = variants::extralist->Count();
      }
      if (present != c.frame) return;
      const Draws d = draw(seed);
      if (c.roll >= 1) {
        EXPECT_EQ(variants::extralist->Count(), balls_before) << "a roll of " << c.roll << " makes no ball";
      } else {
        ASSERT_EQ(variants::extralist->Count(), balls_before + 1);
        const Ref<textra> ball = ObjectsIn<textra>(variants::extralist).back();
        EXPECT_EQ(ball->x, d.ball_x);
        EXPECT_EQ(ball->y, d.ball_y);
      }
      if (!c.wave) {
        EXPECT_EQ(variants::gegnerlist->Count(), 0u);
        return;
      }
      ASSERT_EQ(variants::gegnerlist->Count(), 1u);
      const Ref<tgegner> e = ObjectsIn<tgegner>(variants::gegnerlist).front();
      const float p = static_cast<float>(d.place);
      // Made on the edge, it has taken its first step into the screen.
      const float where[4][2] = {{1, p}, {p, 1}, {1023, p}, {p, 767}};
      EXPECT_EQ(e->x, where[d.side - 1][0]);
      EXPECT_EQ(e->y, where[d.side - 1][1]);
      EXPECT_EQ(e->force, 1.0f);
      if (charged) {
        EXPECT_EQ(e->charge, d.charge);
      }
    };
    ASSERT_TRUE(run.Play());
  }
}

// The force of each wave's enemy: 0.5 more per wave, up to `top` and no
// further. From the start for `waves` waves, and from a difficulty set just
// below the top (for a top that takes too long to reach in a test).
inline void ExpectForceByWave(float top, int waves) {
  struct Case {
    float start;
    std::vector<float> forces;
  };
  std::vector<float> climb;
  for (float hard = 0.5f; static_cast<int>(climb.size()) < waves; climb.push_back(hard))
    if (hard < top) hard += 0.5f;
  for (const Case& c : {Case{0.5f, climb}, Case{top - 1.5f, {top - 1, top - 0.5f, top, top}}}) {
    SCOPED_TRACE(c.start);
    testing_support::Arrivals arrivals;
    std::vector<Ref<tgegner>> made;
    testing_support::Run run(kProgram, 301 * static_cast<int>(c.forces.size()));
    run.script = [&] { variants::hard = c.start; };
    run.each_frame = [&](int) {
      variants::spielerx = -500;  // out of everything's way
      for (const Ref<tgegner>& e : arrivals.Take<tgegner>(variants::gegnerlist)) made.push_back(e);
    };
    run.after_end = [&] {
      ASSERT_EQ(made.size(), c.forces.size());
      for (std::size_t i = 0; i < made.size(); ++i) EXPECT_EQ(made[i]->force, c.forces[i]) << "wave " << i + 1;
      EXPECT_EQ(variants::hard, c.forces.back());
    };
    ASSERT_TRUE(run.Play());
  }
}

// Left and Right, held, turn the picture 10 degrees per frame, and its
// collision shape with it: the player's nose, the one part of it that
// reaches 23 pixels out, points up at the start (rotation -90). A ball 33
// pixels out touches the nose but not the ring. The keys are held in frames
// 11 to 19; the ball comes after frame 19; frame 20 draws and tests the turn.
inline void ExpectArrowsTurnTheCollisionShape() {
  struct Case {
    bool left, right;
    int dx, dy;  // the ball from the player
    bool collected;
    float rotation;  // the turn frame 20 draws with
  };
  const Case cases[] = {
      {false, false, 0, -33, true, -90}, {false, false, 33, 0, false, -90}, {false, true, 33, 0, true, 0},
      {false, true, 0, -33, false, 0},   {true, false, -33, 0, true, -180}, {true, false, 33, 0, false, -180},
      {true, true, 0, -33, true, -90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "left " << c.left << " right " << c.right << " ball at " << c.dx << "," << c.dy);
    testing_support::Run run(kProgram, 20);
    run.draw_log = DrawLogging::kEachFrame;
    run.script = [&] {
      for (int key : {kKeyLeft, kKeyRight}) {
        if ((key == kKeyLeft && !c.left) || (key == kKeyRight && !c.right)) continue;
        headless::HoldKey(SeenIn(11), key);
        headless::At(SeenIn(20), {headless::EventType::KeyUp, key});
      }
    };
    run.each_frame = [&](int present) {
      if (present == 19) PlaceBall(512 + c.dx, 384 + c.dy);
      if (present != 20) return;
      const auto drawn = Drawn(DrawCall::Kind::Image, "bilder/spieler.png");
      ASSERT_EQ(drawn.size(), 1u);
      EXPECT_EQ(drawn[0].state.rotation, c.rotation);
      EXPECT_EQ(variants::bomb, c.collected ? 1 : 0);
    };
    ASSERT_TRUE(run.Play());
  }
}

// One line per frame: the player and every enemy and ball as they stand.
inline std::string FrameTrace(int present) {
  std::ostringstream out;
  out << present << " player " << variants::spielerx << ' ' << variants::spielery << ' ' << variants::spielerspx << ' '
      << variants::spielerspy << ' ' << variants::pol << ' ' << variants::bomb << " enemies";
  for (const tgegner* e : platform::Each<tgegner>(variants::gegnerlist))
    out << ' ' << e->x << ',' << e->y << ',' << e->charge << ',' << e->force;
  out << " balls";
  for (const textra* b : platform::Each<textra>(variants::extralist)) out << ' ' << b->x << ',' << b->y;
  return out.str();
}

// Each newly made enemy and ball, one line each, by the frame in which it
// appeared.
class ArrivalNotes {
 public:
  std::string Note(int present) {
    std::ostringstream out;
    for (const Ref<tgegner>& e : arrivals_.Take<tgegner>(variants::gegnerlist))
      out << present << " enemy " << e->x << ',' << e->y << ',' << e->charge << ',' << e->force << '\n';
    for (const Ref<textra>& b : arrivals_.Take<textra>(variants::extralist))
      out << present << " ball " << b->x << ',' << b->y << '\n';
    return out.str();
  }

 private:
  testing_support::Arrivals arrivals_;
};

// The program never seeds its generator: two runs with the same input are
// the same game frame by frame, and a run with other input brings the same
// enemies and balls at the same frames.
inline void ExpectTheSameGameEveryRun() {
  constexpr int kFrames = 1400;
  // The parent's process id keeps programs tested side by side apart.
  const std::string folder = testing::TempDir() + std::to_string(getpid()) + "-";
  auto some_input = [] {
    headless::PressKey(SeenIn(320), kKeyD);
    headless::HoldKey(SeenIn(400), kKeyRight);
    headless::At(SeenIn(430), {headless::EventType::KeyUp, kKeyRight});
    headless::PressKey(SeenIn(700), kKeyD);
  };
  // Writes what a run showed into `name`, in the run's own process.
  auto record = [&](const std::string& name, const std::function<void()>& script) {
    std::string trace, arrivals;
    ArrivalNotes seen;
    testing_support::Run run(kProgram, kFrames);
    run.script = script;
    run.each_frame = [&](int present) {
      trace += FrameTrace(present) + '\n';
      arrivals += seen.Note(present);
    };
    run.after_end = [&] {
      std::ofstream(folder + name + ".trace") << trace;
      std::ofstream(folder + name + ".arrivals") << arrivals;
    };
    return run.Play();
  };
  ASSERT_TRUE(record("magnet-run-a", some_input));
  ASSERT_TRUE(record("magnet-run-b", some_input));
  ASSERT_TRUE(record("magnet-run-c", {}));
  auto read = [&](const std::string& name) {
    std::ostringstream text;
    text << std::ifstream(folder + name).rdbuf();
    return text.str();
  };
  const std::string arrivals = read("magnet-run-a.arrivals");
  EXPECT_NE(arrivals.find(" enemy "), std::string::npos);
  EXPECT_EQ(read("magnet-run-a.trace"), read("magnet-run-b.trace"));
  EXPECT_EQ(arrivals, read("magnet-run-b.arrivals"));
  EXPECT_EQ(arrivals, read("magnet-run-c.arrivals"));
  EXPECT_NE(read("magnet-run-a.trace"), read("magnet-run-c.trace"));
}

}  // namespace magnet_testing
