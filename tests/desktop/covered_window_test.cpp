// A window dragged over the game and away again: the part it covered shows
// the game's picture again at once, with no key pressed, whether the game
// waits on its title screen or is paused.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "tests/support/pictures.h"
#include "tests/support/x11_window_ops.h"
#include "tests/support/xvfb.h"

namespace {

using namespace std::chrono_literals;
using platform::FrameBuffer;
using testing_support::CountNear;
using testing_support::RgbOf;
using testing_support::ScreenArea;
using testing_support::WindowId;
using testing_support::Xvfb;

constexpr auto kCovered = 400ms;
constexpr auto kRepaintedWithin = 200ms;
constexpr testing_support::Rgb kCoverColour{255, 0, 255};

// Pixels of `area` (window coordinates) in `shot` that differ from `before`;
// all of them when there is no such shot.
int Changed(const FrameBuffer& before, const FrameBuffer& shot, const ScreenArea& area) {
  if (shot.width != before.width || shot.height != before.height) return area.width * area.height;
  int changed = 0;
  for (int y = area.y; y < area.y + area.height; ++y)
    for (int x = area.x; x < area.x + area.width; ++x) changed += RgbOf(before.At(x, y)) != RgbOf(shot.At(x, y));
  return changed;
}

class CoveredGame : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(screen_.ok()) << screen_.error();
    game_.emplace(screen_.Start(std::string(KELVARION_BIN_DIR) + "/" + GetParam()));
    ASSERT_TRUE(game_->started()) << game_->error();
    const auto window = screen_.WaitForWindow(game_->pid(), 10s);
    ASSERT_TRUE(window) << game_->Stderr();
    window_ = *window;
    const auto geometry = screen_.GeometryOf(window_);
    ASSERT_TRUE(geometry) << screen_.last_failure();
    origin_x_ = geometry->x;
    origin_y_ = geometry->y;
  }

  // Covers `area` of the window for a while, then checks that within the
  // repaint time the screen shows there what `shown` accepts.
  void ExpectRepaintedAfterCovering(const ScreenArea& area, const std::function<bool(const FrameBuffer&)>& shown,
                                    const std::string& tag, std::chrono::milliseconds covered = kCovered) {
    const ScreenArea on_screen{origin_x_ + area.x, origin_y_ + area.y, area.width, area.height};
    ASSERT_TRUE(testing_support::CoverFor(screen_.display(), on_screen, covered));
    // Looked at halfway through the time allowed, and again until it is up:
    // a picture taken right away could come before even a prompt repaint,
    // and on a busy machine the next might be taken only after the time.
    std::this_thread::sleep_for(kRepaintedWithin / 2);
    FrameBuffer shot;
    const bool repainted = screen_.WaitForScreen(window_, shown, kRepaintedWithin / 2, shot);
    if (shot.width == 0) FAIL() << "no picture of the window: " << screen_.last_failure();
    testing_support::SaveForInspection(shot, tag + "-uncovered");
    EXPECT_TRUE(repainted) << CountNear(shot, area.x, area.y, area.x + area.width, area.y + area.height, kCoverColour,
                                        0)
                           << " pixels still the covering window's";
  }

  // Covers `area` and expects it to show again exactly as in `before`.
  void ExpectRepaintedAfterCovering(const FrameBuffer& before, const ScreenArea& area, const std::string& tag) {
    ExpectRepaintedAfterCovering(
        area, [&](const FrameBuffer& s) { return Changed(before, s, area) == 0; }, tag);
  }

  Xvfb screen_;
  std::optional<testing_support::ChildProcess> game_;
  WindowId window_ = 0;
  int origin_x_ = 0, origin_y_ = 0;
};

TEST_P(CoveredGame, TitleAndPauseShowAgainOnceUncovered) {
  const std::string tag = std::string(GetParam()) + "-covered";
  FrameBuffer title;
  ASSERT_TRUE(screen_.WaitForScreen(
      window_,
      [](const FrameBuffer& s) {
        return RgbOf(s.At(5, 5)) == testing_support::Rgb{0, 170, 170};
      },
      10s, title));
  // The title and the first hint, and the teal around them.
  ASSERT_NO_FATAL_FAILURE(ExpectRepaintedAfterCovering(title, {250, 170, 400, 140}, tag + "-title"));

  ASSERT_TRUE(screen_.Tap(window_, "a"));
  std::this_thread::sleep_for(500ms);
  ASSERT_TRUE(screen_.Tap(window_, "space"));
  // "PAUSE" builds up over the frozen picture, at whatever alpha the last
  // frame left, until it stands still: the picture to cover is the one that
  // no longer changes.
  const ScreenArea pause_sign{400, 260, 260, 140};
  FrameBuffer paused, settled;
  ASSERT_TRUE(screen_.WaitForScreen(
      window_,
      [&](const FrameBuffer& s) {
        const bool still = Changed(paused, s, pause_sign) == 0;
        paused = s;
        return still && CountNear(s, 450, 300, 450 + 5 * 24, 348, {255, 255, 255}, 30) > 400;
      },
      10s, settled));
  ASSERT_NO_FATAL_FAILURE(ExpectRepaintedAfterCovering(settled, pause_sign, tag + "-pause"));

  // The farewell stands for a second, while the game spins on its clock:
  // covered for a moment of it, it shows again before the game ends.
  ASSERT_TRUE(screen_.KeyDown(window_, "Escape"));
  std::this_thread::sleep_for(150ms);
  screen_.KeyUp(window_, "Escape");
  const ScreenArea good_bye{150, 180, 300, 100};
  ASSERT_NO_FATAL_FAILURE(ExpectRepaintedAfterCovering(
      good_bye,
      [&](const FrameBuffer& s) {
        return CountNear(s, 200, 200, 200 + 8 * 24, 248, {255, 255, 255}, 0) > 400 &&
               CountNear(s, good_bye.x, good_bye.y, good_bye.x + good_bye.width, good_bye.y + good_bye.height,
                         kCoverColour, 0) == 0;
      },
      tag + "-farewell", 150ms));
  EXPECT_EQ(game_->Wait(10s), 0) << game_->Stderr();
}

INSTANTIATE_TEST_SUITE_P(Programs, CoveredGame, ::testing::Values("kelvarion", "kelvarion-credit"),
                         [](const auto& info) { return std::string(info.param) == "kelvarion" ? "Game" : "Credit"; });

}  // namespace
