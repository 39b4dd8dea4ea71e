// The magnet switch as it starts: its first frames, the side panel, the seed
// from the clock, and its pictures, which are built in.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless.h"
#include "tests/support/list_contents.h"
#include "tests/support/pictures.h"
#include "tests/variants/magnet-switch/support/switch_run.h"
#include "variants/common/extra.h"
#include "variants/common/gegner.h"
#include "variants/common/lists.h"

namespace {

using platform::DrawCall;
using platform::DrawLog;
using switch_testing::DrawLogging;
using switch_testing::kBall;
using switch_testing::kBg;
using switch_testing::kPlayer;
namespace headless = platform::headless;

constexpr unsigned kTeal = platform::PackArgb(255, 0, 120, 120);

using SwitchStart = switch_testing::SwitchTest;

struct PanelLine {
  const char* text;
  float y;
  float scale;
};
constexpr PanelLine kPanel[] = {
    {"ERFOLGE...... 0", 10, 1},          {"SPIELSTUFE... 0", 25, 1},
    {"------------------", 35, 1},       {"BEDIENUNG:", 55, 1},
    {"<--  Polaritaet wechseln", 70, 1}, {"-->  Magnetismus an/aus", 85, 1},
    {"esc  Spiel verlassen", 100, 1},    {"KELVARION", 685, 3},
    {"---------------------", 720, 1},   {"Ein Spiel vom", 730, 1},
    {"KELVARION-TEAM", 745, 1},
};

// The first two frames' draw calls, and the first frame as presented.
void CheckFirstFrames(std::map<int, DrawLog>& logs, const platform::FrameBuffer& first_frame) {
  for (int frame : {1, 2}) {
    SCOPED_TRACE(frame);
    const DrawLog& log = logs[frame];
    ASSERT_EQ(log.size(), 1 + 1 + std::size(kPanel) + 1 + 1) << "clear, background, panel, player, the first ball";
    EXPECT_EQ(log[0].kind, DrawCall::Kind::Cls);
    EXPECT_EQ(log[0].clear_colour, kTeal);

    const DrawCall& bg = log[1];
    EXPECT_EQ(bg.what, kBg);
    EXPECT_EQ(bg.x, 512);
    EXPECT_EQ(bg.y, 384);
    EXPECT_EQ((std::vector<int>{bg.state.red, bg.state.green, bg.state.blue}), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(bg.state.alpha, 0.2f);
    EXPECT_EQ(bg.state.rotation, 0);
    EXPECT_EQ(bg.state.scale_x, 1);
    EXPECT_EQ(bg.state.blend, platform::kBlendAlpha);

    for (std::size_t i = 0; i < std::size(kPanel); ++i) {
      const DrawCall& text = log[2 + i];
      SCOPED_TRACE(kPanel[i].text);
      EXPECT_EQ(text.kind, DrawCall::Kind::Text);
      EXPECT_EQ(text.what, kPanel[i].text);
      EXPECT_EQ(text.x, 10);
      EXPECT_EQ(text.y, kPanel[i].y);
      EXPECT_EQ(text.state.scale_x, kPanel[i].scale);
      EXPECT_EQ(text.state.scale_y, kPanel[i].scale);
      EXPECT_EQ((std::vector<int>{text.state.red, text.state.green, text.state.blue}), (std::vector<int>{0, 0, 0}));
      EXPECT_EQ(text.state.alpha, 1);
      EXPECT_EQ(text.state.rotation, 0);
    }

    // Magnetism starts off: the player stands in the middle, white, half clear.
    const DrawCall& player = log[2 + std::size(kPanel)];
    EXPECT_EQ(player.what, kPlayer);
    EXPECT_EQ(player.x, 512);
    EXPECT_EQ(player.y, 384);
    EXPECT_EQ((std::vector<int>{player.state.red, player.state.green, player.state.blue}),
              (std::vector<int>{255, 255, 255}));
    EXPECT_EQ(player.state.alpha, 0.5f);
    EXPECT_EQ(player.state.rotation, -90);
    EXPECT_EQ(player.state.scale_x, 1);

    const DrawCall& ball = log.back();
    EXPECT_EQ(ball.what, kBall);
    EXPECT_EQ((std::vector<int>{ball.state.red, ball.state.green, ball.state.blue}), (std::vector<int>{255, 255, 255}));
    EXPECT_EQ(ball.state.alpha, 1);
    EXPECT_EQ(ball.state.rotation, 0);
  }

  // On the screen: teal where the background's lines leave it clear, the
  // panel's black text at its top-left.
  EXPECT_EQ(testing_support::RgbOf(first_frame.At(600, 100)), (testing_support::Rgb{0, 120, 120}));
  int black = 0;
  for (int y = 10; y < 26; ++y)
    for (int x = 10; x < 10 + 15 * 8; ++x)
      black += testing_support::RgbOf(first_frame.At(x, y)) == testing_support::Rgb{};
  if (black < 100) testing_support::SaveForInspection(first_frame, "magnet-switch-first-frame");
  EXPECT_GT(black, 100) << "ERFOLGE...";
}

TEST_F(SwitchStart, FirstFramesClearTealThenDrawBackgroundPanelPlayerAndBall) {
  std::map<int, DrawLog> logs;
  platform::FrameBuffer first_frame;
  testing_support::Run run(program_, 2);
  run.draw_log = DrawLogging::kEachFrame;
  run.draw_pixels = true;
  run.each_frame = [&](int present) {
    logs[present] = headless::DrawCalls();
    if (present == 1) first_frame = headless::LastPresented();
  };
  run.after_end = [&] { CheckFirstFrames(logs, first_frame); };
  ASSERT_TRUE(run.Play());
}

// What a run shows of its random numbers: the first ball, and the first
// wave's enemy where it entered.
struct Shown {
  int ball_x = -1, ball_y = -1;
  float enemy_x = -1, enemy_y = -1;
  int enemy_charge = -1;
  int balls_by_chance = 0;
  friend bool operator==(const Shown&, const Shown&) = default;
  friend void PrintTo(const Shown& d, std::ostream* os) {
    *os << "ball (" << d.ball_x << ", " << d.ball_y << "), enemy (" << d.enemy_x << ", " << d.enemy_y << ") charge "
        << d.enemy_charge << ", " << d.balls_by_chance << " balls by chance";
  }
};

// The numbers a run seeded with `seed` draws, in the order the program
// draws them: the first ball at start-up, then in each frame the wave's side,
// its enemy's place and charge, and the ball chance with a new ball's place.
Shown Replay(int seed, int frames) {
  platform::SeedRnd(seed);
  Shown d;
  d.ball_x = platform::Rand(50, 974);
  d.ball_y = platform::Rand(50, 718);
  for (int frame = 1; frame <= frames; ++frame) {
    if (frame % 301 == 0) {
      const int side = platform::Rand(1, 4);
      const float place = static_cast<float>(side % 2 ? platform::Rand(0, 768) : platform::Rand(0, 1024));
      const float edge[][2] = {{0, place}, {place, 0}, {1024, place}, {place, 768}};
      d.enemy_x = edge[side - 1][0];
      d.enemy_y = edge[side - 1][1];
      d.enemy_charge = platform::Rand(0, 1);
    }
    if (platform::Rand(0, 500) < 1) {
      platform::Rand(50, 974);
      platform::Rand(50, 718);
      ++d.balls_by_chance;
    }
  }
  return d;
}

TEST_F(SwitchStart, SeedsFromTheClockSoRunsDifferAndDrawsInItsOrder) {
  constexpr int kFrames = 301;
  for (auto [clock, other_clock] : {std::pair{1000, 2000}, std::pair{2000, 1000}}) {
    SCOPED_TRACE(clock);
    Shown seen;
    testing_support::Arrivals arrivals;
    std::vector<platform::Ref<variants::textra>> balls;
    testing_support::Run run(program_, kFrames);
    run.script = [clock] { headless::Spend(clock); };
    run.each_frame = [&](int present) {
      for (const auto& b : arrivals.Take<variants::textra>(variants::extralist)) balls.push_back(b);
      if (present != kFrames) return;
      // The enemy has made its first step in from its edge.
      ASSERT_EQ(variants::gegnerlist->Count(), 1u);
      const auto e = testing_support::ObjectsIn<variants::tgegner>(variants::gegnerlist).front();
      seen.enemy_x = e->x - e->spx;
      seen.enemy_y = e->y - e->spy;
      seen.enemy_charge = e->charge;
      seen.ball_x = balls.front()->x;
      seen.ball_y = balls.front()->y;
      seen.balls_by_chance = static_cast<int>(balls.size()) - 1;
    };
    run.after_end = [&] {
      EXPECT_EQ(seen, Replay(clock, kFrames));
      EXPECT_NE(seen, Replay(other_clock, kFrames)) << "the other clock's run";
    };
    ASSERT_TRUE(run.Play());
  }
}

TEST_F(SwitchStart, ABadBuiltInPictureStopsTheProgramWhereItIsLoaded) {
  // Registered first, the broken picture is the one the program finds.
  static const char kNotAPicture[] = "not a picture";
  std::string errors;
  testing_support::Run run(program_, 10);
  run.script = [] { platform::IncbinAdd("bilder/extra.png", kNotAPicture, sizeof kNotAPicture); };
  run.each_frame = [](int) { ADD_FAILURE() << "a frame was presented"; };
  run.exit_status = 1;
  run.error_output = &errors;
  ASSERT_TRUE(run.Play());
  EXPECT_NE(errors.find("cannot load picture \"incbin::bilder/extra.png\""), std::string::npos) << errors;
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
}

}  // namespace
