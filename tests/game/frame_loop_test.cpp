// The frame loop as a whole: spawn waves, pause, the end, the order in which
// a running frame draws. Each test runs the real main routine headless.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/extra.h"
#include "game/gegner.h"
#include "game/pfeil.h"
#include "game/settings.h"
#include "game/state.h"
#include "platform/headless.h"
#include "tests/game/support/game_run.h"
#include "tests/support/drawn.h"
#include "tests/support/list_contents.h"

namespace {

using game_testing::Game;
using platform::DrawCall;
using platform::kKeySpace;
using testing_support::Arrivals;
using testing_support::DrawLogging;
using testing_support::Drawn;
using testing_support::TextsDrawn;
namespace headless = platform::headless;

// Over 605 iterations, each hook call after the first iteration takes the objects newly added to
// each list. A frame with any arrivals is a wave, stored under present - 1 as its iteration, as
// elsewhere in this file.
TEST(FrameLoop, WavesComeEvery301RunningFramesWithOneOfEachKind) {
  struct Wave {
    int iteration;
    std::size_t enemies, markers, balls;
  };
  std::vector<Wave> waves;
  Arrivals arrivals;
  testing_support::Run run(Game(), 605);
  run.each_frame = [&](int present) {
    if (present < Game().Iteration(1)) return;
    const std::size_t e = arrivals.Take(game::gegnerlist).size(), m = arrivals.Take(game::pfeillist).size(),
                      b = arrivals.Take(game::extralist).size();
    if (e + m + b) waves.push_back({present - 1, e, m, b});
  };
  run.after_end = [&] {
    ASSERT_EQ(waves.size(), 2u);
    for (const Wave& w : waves) {
      SCOPED_TRACE(w.iteration);
      EXPECT_EQ(w.enemies, 1u);
      EXPECT_EQ(w.markers, 1u);
      EXPECT_EQ(w.balls, 1u);
    }
    EXPECT_EQ(waves[0].iteration, 301);
    EXPECT_EQ(waves[1].iteration, 602);
  };
  ASSERT_TRUE(run.Play());
}

// Ten paused frames, iterations 101 through 110, move the first wave from 301 to 311.
TEST(FrameLoop, PausedFramesDoNotCountTowardsTheNextWave) {
  int first_wave = 0;
  Arrivals arrivals;
  testing_support::Run run(Game(), 320);
  run.script = [] {
    headless::PressKey(Game().Iteration(100), kKeySpace);  // paused from iteration 101
    headless::PressKey(Game().Iteration(110), kKeySpace);  // running again from iteration 111
  };
  run.each_frame = [&](int present) {
    if (present >= Game().Iteration(1) && !first_wave && !arrivals.Take(game::gegnerlist).empty())
      first_wave = present - 1;
  };
  run.after_end = [&] { EXPECT_EQ(first_wave, 311); };
  ASSERT_TRUE(run.Play());
}

// Replays the wave's draws in order: side, colour, place, then ball colour, x and y. Sides 1 and 3
// take the place from 50..718, sides 2 and 4 from 50..974.
TEST(FrameLoop, AWaveDrawsSideColourPlaceAndBallColourInThatOrder) {
  // The hook seeds the generator just before the wave's frame, then replays.
  constexpr int kSeed = 4242;
  testing_support::Run run(Game(), 301);
  run.each_frame = [&](int present) {
    // Seeding just before the wave's frame fixes what the wave draws, so seeding again here can
    // replay it.
    if (present == Game().Iteration(300)) platform::SeedRnd(kSeed);
    if (present != Game().Iteration(301)) return;
    platform::SeedRnd(kSeed);
    const int side = platform::Rand(1, 4);
    const int farb = platform::Rand(0, 1);
    const int stelle = (side == 1 || side == 3) ? platform::Rand(50, 718) : platform::Rand(50, 974);
    const int ball_charge = platform::Rand(0, 1);
    const int ball_x = platform::Rand(50, 974);
    const int ball_y = platform::Rand(50, 718);

    ASSERT_EQ(game::gegnerlist->Count(), 1u);
    const auto* enemy = *platform::Each<game::tgegner>(game::gegnerlist).begin();
    const auto* marker = *platform::Each<game::tpfeil>(game::pfeillist).begin();
    const auto* ball = *platform::Each<game::textra>(game::extralist).begin();
    struct Edge {
      float enemy_x, enemy_y, marker_x, marker_y;
    };
    const float s = static_cast<float>(stelle);
    // The enemy has made its first step of one pixel into the screen.
    const Edge edges[] = {{-99, s, 0, s}, {s, -99, s, 0}, {1123, s, 1024, s}, {s, 867, s, 768}};
    // Sides 1 to 4 are left, top, right and bottom; the marker sits on the screen edge.
    const Edge& want = edges[side - 1];
    EXPECT_EQ(enemy->x, want.enemy_x);
    EXPECT_EQ(enemy->y, want.enemy_y);
    EXPECT_EQ(enemy->charge, farb);
    EXPECT_EQ(enemy->force, game::hard);
    EXPECT_EQ(marker->x, want.marker_x);
    EXPECT_EQ(marker->y, want.marker_y);
    EXPECT_EQ(marker->charge, farb);
    EXPECT_EQ(ball->charge, ball_charge);
    // The enemy gets the current difficulty as force, and the ball gets half of it.
    EXPECT_EQ(ball->force, game::hard / 2);
    EXPECT_EQ(ball->x, static_cast<float>(ball_x));  // a ball at rest does not move in its first update
    EXPECT_EQ(ball->y, static_cast<float>(ball_y));
    EXPECT_EQ(game::farb, farb);
    EXPECT_EQ(game::stelle, s);
  };
  ASSERT_TRUE(run.Play());
}

TEST(FrameLoop, SeveralSpacePressesInOneFrameToggleThePauseOnce) {
  std::vector<int> pause_by_iteration(8, 0);
  std::vector<bool> cleared(8, false);
  testing_support::Run run(Game(), 7);
  run.draw_log = DrawLogging::kEachFrame;
  run.script = [] {
    for (int i = 0; i < 3; ++i) headless::PressKey(Game().Iteration(2), kKeySpace);
    headless::PressKey(Game().Iteration(4), kKeySpace);
    headless::PressKey(Game().Iteration(4), kKeySpace);
  };
  run.each_frame = [&](int present) {
    const int k = present - 1;
    if (k < 1 || k > 7) return;
    // Stored per iteration: 1 means paused and -1 running. Index 0 is never set and stays 0.
    pause_by_iteration[k] = game::pause;
    cleared[k] = !Drawn(DrawCall::Kind::Cls).empty();
  };
  run.after_end = [&] {
    // Three presses pause once; two presses in a later frame resume once.
    EXPECT_EQ(pause_by_iteration, (std::vector<int>{0, -1, -1, 1, 1, -1, -1, -1}));
    EXPECT_TRUE(cleared[2]);
    EXPECT_FALSE(cleared[3]) << "a paused frame draws over the last picture";
  };
  ASSERT_TRUE(run.Play());
}

// The frame after the press draws only "PAUSE", white, scaled by 3, at (450, 300). The player does
// not move although its speed is 2.
TEST(FrameLoop, PausedFrameDrawsFaintPauseAndChangesNothing) {
  std::vector<DrawCall> texts;
  float x_before = 0, x_after = 1;
  testing_support::Run run(Game(), 6);
  run.draw_log = DrawLogging::kEachFrame;
  run.script = [] { headless::PressKey(Game().Iteration(3), kKeySpace); };
  run.each_frame = [&](int present) {
    if (present == Game().Iteration(3)) {
      game::spielerspx = 2;  // a drifting player stands still while paused
      x_before = game::spielerx;
    }
    if (present == Game().Iteration(4)) {
      x_after = game::spielerx;
      texts = Drawn(DrawCall::Kind::Text);
    }
  };
  run.after_end = [&] {
    ASSERT_EQ(texts.size(), 1u);
    const DrawCall& pause_text = texts[0];
    EXPECT_EQ(pause_text.what, "PAUSE");
    EXPECT_EQ(pause_text.x, 450);
    EXPECT_EQ(pause_text.y, 300);
    EXPECT_EQ(pause_text.state.scale_x, 3);
    EXPECT_EQ(pause_text.state.alpha, 0.08f) << "the glow's alpha is left over";
    EXPECT_EQ((std::vector<int>{pause_text.state.red, pause_text.state.green, pause_text.state.blue}),
              (std::vector<int>{255, 255, 255}));
    EXPECT_EQ(x_after, x_before);
  };
  ASSERT_TRUE(run.Play());
}

TEST(FrameLoop, EscapeEndsFromAPausedFrameWithTheExitScreen) {
  std::vector<std::string> last_frame_texts;
  int presents = 0;
  testing_support::Run run(Game(), 5);
  run.draw_log = DrawLogging::kEachFrame;
  run.script = [] { headless::PressKey(Game().Iteration(2), kKeySpace); };
  run.each_frame = [&](int present) {
    presents = present;
    last_frame_texts = TextsDrawn();
  };
  run.after_end = [&] {
    // One present after iteration 5 shows the exit screen. The run then ends between 1000 and 1005
    // time units later.
    EXPECT_EQ(presents, Game().Iteration(5) + 1);
    EXPECT_EQ(last_frame_texts, (std::vector<std::string>{"GOOD BYE", "GOOD LUCK"}));
    const std::int64_t exit_shown = headless::PresentTimes().back();
    const std::int64_t ended = headless::Now();
    EXPECT_GT(ended - exit_shown, 1000);
    EXPECT_LE(ended - exit_shown, 1005);
  };
  ASSERT_TRUE(run.Play());
}

// In iteration 2 the screen is cleared first, then the best-value label is drawn, and the frame
// ends with the glow at the player. The player is at 515 after the speed of 3 set one frame
// earlier.
TEST(FrameLoop, RunningFrameDrawsDisplayFirstObjectsThenTheGlowAtThePlayer) {
  std::vector<DrawCall> frame;
  float player_x = 0, player_y = 0;
  testing_support::Run run(Game(), 2);
  run.draw_log = DrawLogging::kEachFrame;
  run.each_frame = [&](int present) {
    if (present == Game().Iteration(1)) game::spielerspx = 3;  // moves in iteration 2
    if (present == Game().Iteration(2)) {
      frame = headless::DrawCalls();
      player_x = game::spielerx;
      player_y = game::spielery;
    }
  };
  run.after_end = [&] {
    ASSERT_GE(frame.size(), 3u);
    EXPECT_EQ(frame.front().kind, DrawCall::Kind::Cls);
    EXPECT_EQ(frame[1].kind, DrawCall::Kind::Text);
    EXPECT_EQ(frame[1].what, game::settings::kShowBestScore ? "MAX SCORE" : "MAX LEVEL");
    const DrawCall& glow = frame.back();
    EXPECT_EQ(glow.what, "incbin::bilder/schein.png");
    EXPECT_EQ(glow.x, player_x);
    EXPECT_EQ(glow.y, player_y);
    EXPECT_EQ(player_x, 515.0f);
    EXPECT_EQ(glow.state.alpha, 0.08f);
    EXPECT_EQ((std::vector<int>{glow.state.red, glow.state.green, glow.state.blue}), (std::vector<int>{255, 255, 0}));
    EXPECT_EQ(glow.state.rotation, 0);
    EXPECT_EQ(glow.state.scale_x, 1);
    // The glow is drawn with blend 3, where the ball is drawn with alpha blending.
    EXPECT_EQ(glow.state.blend, 3);
  };
  ASSERT_TRUE(run.Play());
}

TEST(FrameLoop, ACollectShowsItsBurstAtOnceAndInTheDisplayOneFrameLater) {
  // A ball placed on the player between frames is collected in the next
  // frame: its particles and text, in lists walked later, are drawn in that
  // same frame; the status display, drawn first, shows it a frame later.
  struct Seen {
    std::string level_value;
    std::size_t particles = 0;
    bool level_text = false;
  };
  std::vector<Seen> seen(6);
  testing_support::Run run(Game(), 5);
  run.draw_log = DrawLogging::kEachFrame;
  run.each_frame = [&](int present) {
    const int k = present - 1;
    if (k >= 1 && k <= 5) {
      // The display's level is the text drawn right after its "LEVEL" label.
      const auto& calls = headless::DrawCalls();
      // The status display draws its value as the next call after the "LEVEL" label.
      for (std::size_t i = 0; i + 1 < calls.size(); ++i)
        if (calls[i].kind == DrawCall::Kind::Text && calls[i].what == "LEVEL") seen[k].level_value = calls[i + 1].what;
      seen[k].particles = Drawn(DrawCall::Kind::Image, "incbin::bilder/boom2.png").size();
      seen[k].level_text = !Drawn(DrawCall::Kind::Text, "LEVEL 1").empty();
    }
    // The ball is placed on the player between iterations 2 and 3, so iteration 3 collects it.
    if (present == Game().Iteration(2)) {
      auto ball = game::textra::create(0, 0.5f);
      ball->x = game::spielerx;
      ball->y = game::spielery;
    }
  };
  run.after_end = [&] {
    // Iteration 3 shows the burst and "LEVEL 1" while the display still reads 0. Iteration 4 reads
    // 1, and the burst is still drawn.
    EXPECT_EQ(seen[3].particles, 30u);
    EXPECT_TRUE(seen[3].level_text);
    EXPECT_EQ(seen[3].level_value, "0");
    EXPECT_EQ(seen[4].level_value, "1");
    EXPECT_EQ(seen[4].particles, 30u);
  };
  ASSERT_TRUE(run.Play());
}

}  // namespace
