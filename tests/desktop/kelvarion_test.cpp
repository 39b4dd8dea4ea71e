// The game as a player meets it: the real kelvarion and kelvarion-credit in
// a window on a virtual screen, driven by keys and clicks, looked at through
// screenshots.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/support/pictures.h"
#include "tests/support/x11_window_name.h"
#include "tests/support/xvfb.h"

namespace {

using namespace std::chrono_literals;
using platform::FrameBuffer;
using testing_support::CountNear;
using testing_support::Rgb;
using testing_support::RgbOf;
using testing_support::Xvfb;

constexpr Rgb kTeal{0, 170, 170};

// Mean grey of the player's opaque rim, 15 pixels out from the middle of the
// field, where the player stands until the first enemy comes.
int RimGrey(const FrameBuffer& shot) {
  int sum = 0;
  for (auto [x, y] : {std::pair{527, 384}, std::pair{497, 384}, std::pair{512, 399}, std::pair{512, 369}}) {
    const Rgb c = RgbOf(shot.At(x, y));
    sum += (c.r + c.g + c.b) / 3;
  }
  return sum / 4;
}

struct Program {
  const char* name;
  bool credit;
  friend void PrintTo(const Program& p, std::ostream* os) { *os << p.name; }
};

class PlayedGame : public ::testing::TestWithParam<Program> {};

TEST_P(PlayedGame, TitleClickPauseAndGoodBye) {
  const Program program = GetParam();
  Xvfb screen;
  ASSERT_TRUE(screen.ok()) << screen.error();
  auto game = screen.Start(std::string(KELVARION_BIN_DIR) + "/" + program.name);
  ASSERT_TRUE(game.started()) << game.error();
  const auto window = screen.WaitForWindow(game.pid(), 10s);
  ASSERT_TRUE(window) << game.Stderr();
  EXPECT_EQ(testing_support::WindowName(screen.display(), *window), std::string(program.name)) << "the window's title";
  FrameBuffer shot;
  const std::string tag = std::string(program.name) + "-";

  // The title: teal, a white title, black hints, white controls.
  const bool title = screen.WaitForScreen(
      *window, [](const FrameBuffer& s) { return RgbOf(s.At(5, 5)) == kTeal; }, 10s, shot);
  testing_support::SaveForInspection(shot, tag + "title");
  ASSERT_TRUE(title);
  EXPECT_EQ(shot.width, 1024);
  EXPECT_GT(CountNear(shot, 300, 200, 300 + 9 * 24, 248, {255, 255, 255}, 0), 500) << "KELVARION";
  EXPECT_GT(CountNear(shot, 300, 250, 300 + 11 * 16, 282, {0, 0, 0}, 0), 300) << "hit any key";
  EXPECT_GT(CountNear(shot, 300, 400, 300 + 19 * 8, 460, {255, 255, 255}, 0), 200) << "the controls";
  EXPECT_EQ(CountNear(shot, 300, 740, 1024, 756, {0, 0, 0}, 0) > 50, program.credit) << "the credit line";

  // Any key starts the game: the player, white, in the middle, under the glow.
  ASSERT_TRUE(screen.Tap(*window, "a"));
  const bool started = screen.WaitForScreen(
      *window, [](const FrameBuffer& s) { return RimGrey(s) > 200; }, 10s, shot);
  testing_support::SaveForInspection(shot, tag + "running");
  ASSERT_TRUE(started) << "rim grey " << RimGrey(shot);
  // The status display is fading by now; its white is still far from the teal.
  EXPECT_GT(CountNear(shot, 20, 160, 20 + 9 * 16, 192, {255, 255, 255}, 90), 100) << "MAX LEVEL";

  // A left click turns the player black.
  ASSERT_TRUE(screen.Click(*window, 900, 600));
  const bool black = screen.WaitForScreen(
      *window, [](const FrameBuffer& s) { return RimGrey(s) < 60; }, 5s, shot);
  testing_support::SaveForInspection(shot, tag + "black");
  EXPECT_TRUE(black) << "rim grey " << RimGrey(shot);

  // Space pauses: "PAUSE" builds up over the frozen picture; Space again resumes.
  auto pause_shown = [](const FrameBuffer& s) {
    return CountNear(s, 450, 300, 450 + 5 * 24, 348, {255, 255, 255}, 30) > 400;
  };
  ASSERT_TRUE(screen.Tap(*window, "space"));
  const bool paused = screen.WaitForScreen(*window, pause_shown, 5s, shot);
  testing_support::SaveForInspection(shot, tag + "paused");
  EXPECT_TRUE(paused);
  ASSERT_TRUE(screen.Tap(*window, "space"));
  const bool resumed = screen.WaitForScreen(
      *window, [&](const FrameBuffer& s) { return !pause_shown(s); }, 5s, shot);
  EXPECT_TRUE(resumed);

  // Escape: the farewell, then the end with status 0 a little over a second later.
  ASSERT_TRUE(screen.KeyDown(*window, "Escape"));
  const auto pressed = std::chrono::steady_clock::now();
  const bool farewell = screen.WaitForScreen(
      *window,
      [](const FrameBuffer& s) {
        return RgbOf(s.At(5, 5)) == kTeal && CountNear(s, 200, 200, 200 + 8 * 24, 248, {255, 255, 255}, 0) > 400;
      },
      3s, shot);
  screen.KeyUp(*window, "Escape");
  testing_support::SaveForInspection(shot, tag + "good-bye");
  EXPECT_TRUE(farewell) << "GOOD BYE";
  const auto status = game.Wait(10s);
  const auto took = std::chrono::steady_clock::now() - pressed;
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, 0) << game.Stderr();
  EXPECT_GE(took, 1000ms);
  EXPECT_LT(took, 5s);
}

INSTANTIATE_TEST_SUITE_P(Programs, PlayedGame,
                         ::testing::Values(Program{"kelvarion", false}, Program{"kelvarion-credit", true}),
                         [](const auto& info) { return std::string(info.param.credit ? "Credit" : "Game"); });

}  // namespace
