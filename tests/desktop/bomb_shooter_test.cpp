// The bomb shooter as a player meets it: the real program full screen on a
// virtual screen of the frame's size and on a larger one of other
// proportions, its first screen, the gun turning under Left, and the end on
// a held Escape.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <string>
#include <thread>

#include "tests/support/pictures.h"
#include "tests/support/xvfb.h"

namespace {

using namespace std::chrono_literals;
using platform::FrameBuffer;
using testing_support::Rgb;
using testing_support::RgbOf;
using testing_support::WindowGeometry;
using testing_support::Xvfb;

struct ScreenCase {
  const char* name;
  int width, height;
  // Where the 1024 by 768 frame lies on the screen.
  int left, top;
  double scale;
  friend void PrintTo(const ScreenCase& s, std::ostream* os) { *os << s.name; }
};

// The screen pixel showing the frame's pixel (x, y).
Rgb At(const FrameBuffer& shot, const ScreenCase& s, double x, double y) {
  const int sx = s.left + static_cast<int>(std::floor((x + 0.5) * s.scale));
  const int sy = s.top + static_cast<int>(std::floor((y + 0.5) * s.scale));
  return RgbOf(shot.At(sx, sy));
}

int Brightness(Rgb c) { return c.r + c.g + c.b; }

struct Point {
  double x, y;
};

// The player's centre on the frame: the middle of the dim core inside a
// pure white ring of radius 14. The enemies' cores are white, the balls
// orange. Nothing when no player shows.
std::optional<Point> PlayerCentre(const FrameBuffer& shot, const ScreenCase& s) {
  double sx = 0, sy = 0;
  int n = 0;
  for (int y = 0; y < 768; ++y) {
    for (int x = 100; x < 950; ++x) {
      if (Brightness(At(shot, s, x, y)) > 400) continue;
      bool ring = true;
      for (int a = 0; a < 360 && ring; a += 45) {
        const double r = a * std::numbers::pi / 180;
        ring = Brightness(At(shot, s, x + 14 * std::cos(r), y + 14 * std::sin(r))) >= 700;
      }
      if (!ring) continue;
      sx += x;
      sy += y;
      ++n;
    }
  }
  if (n == 0) return std::nullopt;
  return Point{sx / n, sy / n};
}

// The direction, in whole degrees clockwise from the right, in which the
// gun's white nose shows 20 px from the player's centre: the middle of the
// pure white arc there. 999 when no gun shows.
int NoseAngle(const FrameBuffer& shot, const ScreenCase& s) {
  const std::optional<Point> centre = PlayerCentre(shot, s);
  if (!centre) return 999;
  double sx = 0, sy = 0;
  for (int a = -180; a < 180; ++a) {
    const double r = a * std::numbers::pi / 180;
    if (Brightness(At(shot, s, centre->x + 20 * std::cos(r), centre->y + 20 * std::sin(r))) < 700) continue;
    sx += std::cos(r);
    sy += std::sin(r);
  }
  if (sx == 0 && sy == 0) return 999;
  return static_cast<int>(std::lround(std::atan2(sy, sx) * 180 / std::numbers::pi));
}

// Pixels of a frame rectangle that show white text.
int WhiteIn(const FrameBuffer& shot, const ScreenCase& s, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += At(shot, s, x, y) == Rgb{255, 255, 255};
  return n;
}

class PlayedBombShooter : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(PlayedBombShooter, FullScreenFirstFrameLeftTurnsTheGunEscapeEnds) {
  const ScreenCase s = GetParam();
  Xvfb screen(s.width, s.height);
  ASSERT_TRUE(screen.ok()) << screen.error();
  auto game = screen.Start(std::string(KELVARION_BIN_DIR) + "/kelvarion-bomb-shooter");
  ASSERT_TRUE(game.started()) << game.error();
  const auto window = screen.WaitForWindow(game.pid(), 10s);
  ASSERT_TRUE(window) << game.Stderr();
  EXPECT_EQ(screen.GeometryOf(*window), (WindowGeometry{0, 0, s.width, s.height})) << "covers the whole screen";
  const std::string tag = std::string("bomb-shooter-") + s.name + "-";

  // The first screen: the gun in the middle pointing up, the score and the level.
  FrameBuffer shot;
  const bool shown = screen.WaitForScreen(
      *window,
      [&](const FrameBuffer& f) {
        if (f.width != s.width) return false;
        const std::optional<Point> c = PlayerCentre(f, s);
        return c && std::abs(c->x - 512) <= 2 && std::abs(c->y - 384) <= 2 && std::abs(NoseAngle(f, s) + 90) <= 4;
      },
      20s, shot);
  testing_support::SaveForInspection(shot, tag + "first");
  ASSERT_TRUE(shown) << "nose at " << NoseAngle(shot, s);
  EXPECT_GT(WhiteIn(shot, s, 300, 700, 300 + 8 * 8, 716), 60) << "SCORE: 0";
  EXPECT_GT(WhiteIn(shot, s, 300, 720, 300 + 18 * 8, 736), 120) << "LEVEL: 0.500000000";
  // The background's band edges, added onto black at full strength.
  EXPECT_EQ(At(shot, s, 150, 100), (Rgb{40, 88, 160}));
  EXPECT_EQ(At(shot, s, 900, 600), (Rgb{40, 88, 160}));
  // Black bars where the proportions differ.
  int lit_in_bars = 0;
  for (int y = 0; y < s.top; ++y)
    for (int x = 0; x < s.width; ++x)
      lit_in_bars += (RgbOf(shot.At(x, y)) != Rgb{0, 0, 0}) + (RgbOf(shot.At(x, s.height - 1 - y)) != Rgb{0, 0, 0});
  EXPECT_EQ(lit_in_bars, 0);

  // Left held for a moment turns the gun by 10 degrees a frame, and it stays
  // turned once the key is up: two screenshots a moment apart agree. (How far
  // depends on how many frames saw the key held; which way it turns is for
  // the headless tests.)
  ASSERT_TRUE(screen.Tap(*window, "Left")) << screen.last_failure();
  auto turned_by = [&](const FrameBuffer& f) {
    const int a = NoseAngle(f, s);
    return a == 999 ? 999 : ((a + 90) % 360 + 360) % 360;
  };
  auto whole_frames = [](int by) { return by != 999 && by >= 8 && by <= 352 && (by % 10 <= 3 || by % 10 >= 7); };
  int by = 999;
  bool settled = false;
  for (const auto deadline = std::chrono::steady_clock::now() + 10s;
       !settled && std::chrono::steady_clock::now() < deadline;) {
    std::this_thread::sleep_for(250ms);
    const std::optional<FrameBuffer> taken = screen.Screenshot(*window);
    if (!taken) continue;
    shot = *taken;
    const int now = turned_by(shot);
    settled = whole_frames(now) && std::abs(now - by) <= 3;
    by = now;
  }
  testing_support::SaveForInspection(shot, tag + "turned");
  EXPECT_TRUE(settled) << "turned by " << by;

  // Escape held ends the program with status 0.
  ASSERT_TRUE(screen.KeyDown(*window, "Escape"));
  const auto status = game.Wait(5s);
  screen.KeyUp(*window, "Escape");
  ASSERT_TRUE(status) << "still running";
  EXPECT_EQ(*status, 0) << game.Stderr();
}

INSTANTIATE_TEST_SUITE_P(Screens, PlayedBombShooter,
                         ::testing::Values(ScreenCase{"1024x768", 1024, 768, 0, 0, 1.0},
                                           ScreenCase{"1280x1024", 1280, 1024, 0, 32, 1.25}),
                         [](const auto& info) { return std::string(info.param.name).replace(4, 1, "By"); });

}  // namespace
