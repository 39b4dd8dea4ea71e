// The magnet duo and the magnet solo as a player meets them: the real
// programs in a window on a virtual screen, a key from xdotool, screenshots.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>
#include <utility>

#include "tests/support/case_names.h"
#include "tests/support/pictures.h"
#include "tests/support/xvfb.h"

namespace {

using namespace std::chrono_literals;
using platform::FrameBuffer;
using testing_support::CountNear;
using testing_support::Rgb;
using testing_support::RgbOf;
using testing_support::Xvfb;

// How many of four points on the player's solid ring, 14 pixels out from the
// middle of the screen where it rests until the first wave, show `colour`.
int RingNear(const FrameBuffer& shot, Rgb colour) {
  int n = 0;
  for (auto [x, y] : {std::pair{526, 384}, std::pair{498, 384}, std::pair{512, 398}, std::pair{512, 370}})
    n += testing_support::Near(RgbOf(shot.At(x, y)), colour, 30);
  return n;
}

struct Program {
  const char* name;
  Rgb clear;     // the screen's colour where nothing is drawn
  Rgb positive;  // the player before D
  Rgb negative;  // and after
  friend void PrintTo(const Program& p, std::ostream* os) { *os << p.name; }
};

class MagnetProgram : public ::testing::TestWithParam<Program> {};

// The first screen: the clear colour, the two counters in white and the
// player in its colour; D turns the player; a held Escape ends the program
// at once with status 0.
TEST_P(MagnetProgram, FirstScreenDAndEscape) {
  const Program program = GetParam();
  Xvfb screen;
  ASSERT_TRUE(screen.ok()) << screen.error();
  auto game = screen.Start(std::string(KELVARION_BIN_DIR) + "/" + program.name);
  ASSERT_TRUE(game.started()) << game.error();
  const auto window = screen.WaitForWindow(game.pid(), 10s);
  ASSERT_TRUE(window) << game.Stderr();
  const std::string tag = std::string(program.name) + "-";
  FrameBuffer shot;

  const bool shown = screen.WaitForScreen(
      *window, [&](const FrameBuffer& s) { return RgbOf(s.At(5, 5)) == program.clear; }, 10s, shot);
  testing_support::SaveForInspection(shot, tag + "first");
  ASSERT_TRUE(shown) << testing_support::ToString(RgbOf(shot.At(5, 5)));
  EXPECT_EQ(shot.width, 1024);
  EXPECT_EQ(shot.height, 768);
  EXPECT_GT(CountNear(shot, 300, 700, 300 + 8 * 8, 716, {255, 255, 255}, 60), 60) << "SCORE: 0";
  EXPECT_GT(CountNear(shot, 300, 720, 300 + 8 * 8, 736, {255, 255, 255}, 60), 60) << "LEVEL: ";
  EXPECT_EQ(RingNear(shot, program.positive), 4);

  ASSERT_TRUE(screen.Tap(*window, "d"));
  const bool turned = screen.WaitForScreen(
      *window, [&](const FrameBuffer& s) { return RingNear(s, program.negative) == 4; }, 5s, shot);
  testing_support::SaveForInspection(shot, tag + "after-d");
  EXPECT_TRUE(turned);

  ASSERT_TRUE(screen.KeyDown(*window, "Escape"));
  const auto status = game.Wait(5s);
  screen.KeyUp(*window, "Escape");
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, 0) << game.Stderr();
}

INSTANTIATE_TEST_SUITE_P(Programs, MagnetProgram,
                         ::testing::Values(Program{"kelvarion-magnet-duo", {0, 120, 120}, {255, 255, 255}, {0, 0, 0}},
                                           Program{"kelvarion-magnet-solo", {50, 100, 100}, {0, 255, 0}, {0, 0, 255}}),
                         [](const auto& info) {
                           // "Duo", "Solo": the program's name without "kelvarion-magnet-".
                           const std::string_view name = info.param.name;
                           return testing_support::TestName(name.substr(name.rfind('-') + 1));
                         });

}  // namespace
