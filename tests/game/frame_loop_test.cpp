// The frame loop as a whole: spawn waves, pause, the end, the order in which
// a running frame draws. Each test runs the real main routine headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "extra.h"
#include "gegner.h"
#include "headless.h"
#include "pfeil.h"
#include "settings.h"
#include "state.h"
#include "support/game_run.h"

namespace {

using game_testing::Iteration;
using game_testing::RunGame;
using platform::DrawCall;
using platform::kKeyA;
using platform::kKeyEscape;
using platform::kKeySpace;
namespace headless = platform::headless;

// Leaves the title screen with A and holds Escape after `iterations` running
// or paused frames.
void LeaveTitleAndStopAfter(int iterations) {
  headless::PressKey(1, kKeyA, headless::kDuringWaitKey);
  headless::HoldKey(Iteration(iterations), kKeyEscape);
}

// Records in which iterations each list gained new objects.
struct Arrivals {
  std::vector<platform::Ref<platform::Object>> seen;  // held, so no address is reused
  std::set<const platform::Object*> known;

  int Count(const platform::Ref<platform::TList>& list) {
    int fresh = 0;
    for (platform::Object* o : platform::Each<platform::Object>(list)) {
      if (known.insert(o).second) {
        seen.emplace_back(o);
        ++fresh;
      }
    }
    return fresh;
  }
};

TEST(FrameLoop, WavesComeEvery301RunningFramesWithOneOfEachKind) {
  struct Wave {
    int iteration, enemies, markers, balls;
  };
  std::vector<Wave> waves;
  Arrivals arrivals;
  ASSERT_TRUE(RunGame({
      .script = [] { LeaveTitleAndStopAfter(605); },
      .each_frame =
          [&](int present) {
            if (present < Iteration(1)) return;
            const int e = arrivals.Count(game::gegnerlist), m = arrivals.Count(game::pfeillist),
                      b = arrivals.Count(game::extralist);
            if (e + m + b) waves.push_back({present - 1, e, m, b});
          },
      .after_end =
          [&] {
            ASSERT_EQ(waves.size(), 2u);
            for (const Wave& w : waves) {
              SCOPED_TRACE(w.iteration);
              EXPECT_EQ(w.enemies, 1);
              EXPECT_EQ(w.markers, 1);
              EXPECT_EQ(w.balls, 1);
            }
            EXPECT_EQ(waves[0].iteration, 301);
            EXPECT_EQ(waves[1].iteration, 602);
          },
  }));
}

TEST(FrameLoop, PausedFramesDoNotCountTowardsTheNextWave) {
  int first_wave = 0;
  Arrivals arrivals;
  ASSERT_TRUE(RunGame({
      .script =
          [] {
            LeaveTitleAndStopAfter(320);
            headless::PressKey(Iteration(100), kKeySpace);  // paused from iteration 101
            headless::PressKey(Iteration(110), kKeySpace);  // running again from iteration 111
          },
      .each_frame =
          [&](int present) {
            if (present >= Iteration(1) && !first_wave && arrivals.Count(game::gegnerlist)) first_wave = present - 1;
          },
      .after_end = [&] { EXPECT_EQ(first_wave, 311); },
  }));
}

TEST(FrameLoop, AWaveDrawsSideColourPlaceAndBallColourInThatOrder) {
  // The hook seeds the generator just before the wave's frame, then replays.
  constexpr int kSeed = 4242;
  ASSERT_TRUE(RunGame({
      .script = [] { LeaveTitleAndStopAfter(301); },
      .each_frame =
          [&](int present) {
            if (present == Iteration(300)) platform::SeedRnd(kSeed);
            if (present != Iteration(301)) return;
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
            const Edge& want = edges[side - 1];
            EXPECT_EQ(enemy->x, want.enemy_x);
            EXPECT_EQ(enemy->y, want.enemy_y);
            EXPECT_EQ(enemy->charge, farb);
            EXPECT_EQ(enemy->force, game::hard);
            EXPECT_EQ(marker->x, want.marker_x);
            EXPECT_EQ(marker->y, want.marker_y);
            EXPECT_EQ(marker->charge, farb);
            EXPECT_EQ(ball->charge, ball_charge);
            EXPECT_EQ(ball->force, game::hard / 2);
            EXPECT_EQ(ball->x, static_cast<float>(ball_x));  // a ball at rest does not move in its first update
            EXPECT_EQ(ball->y, static_cast<float>(ball_y));
            EXPECT_EQ(game::farb, farb);
            EXPECT_EQ(game::stelle, s);
          },
  }));
}

TEST(FrameLoop, SeveralSpacePressesInOneFrameToggleThePauseOnce) {
  std::vector<int> pause_by_iteration(8, 0);
  std::vector<bool> cleared(8, false);
  ASSERT_TRUE(RunGame({
      .script =
          [] {
            LeaveTitleAndStopAfter(7);
            headless::RecordDrawCalls(true);
            for (int i = 0; i < 3; ++i) headless::PressKey(Iteration(2), kKeySpace);
            headless::PressKey(Iteration(4), kKeySpace);
            headless::PressKey(Iteration(4), kKeySpace);
          },
      .each_frame =
          [&](int present) {
            const int k = present - 1;
            if (k >= 1 && k <= 7) {
              pause_by_iteration[k] = game::pause;
              const auto& calls = headless::DrawCalls();
              cleared[k] = std::any_of(calls.begin(), calls.end(),
                                       [](const DrawCall& c) { return c.kind == DrawCall::Kind::Cls; });
            }
            headless::ClearDrawCalls();
          },
      .after_end =
          [&] {
            // Three presses pause once; two presses in a later frame resume once.
            EXPECT_EQ(pause_by_iteration, (std::vector<int>{0, -1, -1, 1, 1, -1, -1, -1}));
            EXPECT_TRUE(cleared[2]);
            EXPECT_FALSE(cleared[3]) << "a paused frame draws over the last picture";
          },
  }));
}

TEST(FrameLoop, PausedFrameDrawsFaintPauseAndChangesNothing) {
  DrawCall pause_text{};
  int texts = 0;
  float x_before = 0, x_after = 1;
  ASSERT_TRUE(RunGame({
      .script =
          [] {
            LeaveTitleAndStopAfter(6);
            headless::RecordDrawCalls(true);
            headless::PressKey(Iteration(3), kKeySpace);
          },
      .each_frame =
          [&](int present) {
            if (present == Iteration(3)) {
              game::spielerspx = 2;  // a drifting player stands still while paused
              x_before = game::spielerx;
            }
            if (present == Iteration(4)) {
              x_after = game::spielerx;
              for (const DrawCall& c : headless::DrawCalls()) {
                if (c.kind == DrawCall::Kind::Text) {
                  pause_text = c;
                  ++texts;
                }
              }
            }
            headless::ClearDrawCalls();
          },
      .after_end =
          [&] {
            EXPECT_EQ(texts, 1);
            EXPECT_EQ(pause_text.what, "PAUSE");
            EXPECT_EQ(pause_text.x, 450);
            EXPECT_EQ(pause_text.y, 300);
            EXPECT_EQ(pause_text.state.scale_x, 3);
            EXPECT_EQ(pause_text.state.alpha, 0.08f) << "the glow's alpha is left over";
            EXPECT_EQ((std::vector<int>{pause_text.state.red, pause_text.state.green, pause_text.state.blue}),
                      (std::vector<int>{255, 255, 255}));
            EXPECT_EQ(x_after, x_before);
          },
  }));
}

TEST(FrameLoop, EscapeEndsFromAPausedFrameWithTheExitScreen) {
  std::vector<std::string> last_frame_texts;
  std::int64_t exit_shown = 0, ended = 0;
  int presents = 0;
  ASSERT_TRUE(RunGame({
      .script =
          [] {
            headless::PressKey(1, kKeyA, headless::kDuringWaitKey);
            headless::RecordDrawCalls(true);
            headless::PressKey(Iteration(2), kKeySpace);
            headless::HoldKey(Iteration(5), kKeyEscape);
          },
      .each_frame =
          [&](int present) {
            presents = present;
            last_frame_texts.clear();
            for (const DrawCall& c : headless::DrawCalls())
              if (c.kind == DrawCall::Kind::Text) last_frame_texts.push_back(c.what);
            headless::ClearDrawCalls();
          },
      .after_end =
          [&] {
            EXPECT_EQ(presents, Iteration(5) + 1);
            EXPECT_EQ(last_frame_texts, (std::vector<std::string>{"GOOD BYE", "GOOD LUCK"}));
            exit_shown = headless::PresentTimes().back();
            ended = headless::Now();
            EXPECT_GT(ended - exit_shown, 1000);
            EXPECT_LE(ended - exit_shown, 1005);
          },
  }));
}

TEST(FrameLoop, RunningFrameDrawsDisplayFirstObjectsThenTheGlowAtThePlayer) {
  std::vector<DrawCall> frame;
  float player_x = 0, player_y = 0;
  ASSERT_TRUE(RunGame({
      .script =
          [] {
            LeaveTitleAndStopAfter(2);
            headless::RecordDrawCalls(true);
          },
      .each_frame =
          [&](int present) {
            if (present == Iteration(1)) game::spielerspx = 3;  // moves in iteration 2
            if (present == Iteration(2)) {
              frame = headless::DrawCalls();
              player_x = game::spielerx;
              player_y = game::spielery;
            }
            headless::ClearDrawCalls();
          },
      .after_end =
          [&] {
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
            EXPECT_EQ((std::vector<int>{glow.state.red, glow.state.green, glow.state.blue}),
                      (std::vector<int>{255, 255, 0}));
            EXPECT_EQ(glow.state.rotation, 0);
            EXPECT_EQ(glow.state.scale_x, 1);
            EXPECT_EQ(glow.state.blend, 3);
          },
  }));
}

TEST(FrameLoop, ACollectShowsItsBurstAtOnceAndInTheDisplayOneFrameLater) {
  // A ball placed on the player between frames is collected in the next
  // frame: its particles and text, in lists walked later, are drawn in that
  // same frame; the status display, drawn first, shows it a frame later.
  struct Seen {
    std::string level_value;
    int particles = 0;
    bool level_text = false;
  };
  std::vector<Seen> seen(6);
  ASSERT_TRUE(RunGame({
      .script =
          [] {
            LeaveTitleAndStopAfter(5);
            headless::RecordDrawCalls(true);
          },
      .each_frame =
          [&](int present) {
            const int k = present - 1;
            if (k >= 1 && k <= 5) {
              const auto& calls = headless::DrawCalls();
              for (std::size_t i = 0; i < calls.size(); ++i) {
                const DrawCall& c = calls[i];
                if (c.kind == DrawCall::Kind::Text && c.what == "LEVEL" && i + 1 < calls.size())
                  seen[k].level_value = calls[i + 1].what;
                if (c.what == "incbin::bilder/boom2.png") ++seen[k].particles;
                if (c.what == "LEVEL 1") seen[k].level_text = true;
              }
            }
            if (present == Iteration(2)) {
              auto ball = game::textra::create(0, 0.5f);
              ball->x = game::spielerx;
              ball->y = game::spielery;
            }
            headless::ClearDrawCalls();
          },
      .after_end =
          [&] {
            EXPECT_EQ(seen[3].particles, 30);
            EXPECT_TRUE(seen[3].level_text);
            EXPECT_EQ(seen[3].level_value, "0");
            EXPECT_EQ(seen[4].level_value, "1");
            EXPECT_EQ(seen[4].particles, 30);
          },
  }));
}

}  // namespace
