// kelvarion-magnet-switch as a player meets it: the real program, alone in a
// fresh folder (its pictures are built in), in a window on a virtual screen,
// driven by keys and looked at through screenshots.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "tests/support/pictures.h"
#include "tests/support/xvfb.h"

namespace {

using namespace std::chrono_literals;
using platform::FrameBuffer;
using testing_support::CountNear;
using testing_support::Rgb;
using testing_support::RgbOf;
using testing_support::Xvfb;

constexpr Rgb kTeal{0, 120, 120};

// How many of four points on the player's ring, 20 pixels out from the
// middle where it stands still until the first enemy comes, show `colour`.
int RingPointsNear(const FrameBuffer& shot, Rgb colour) {
  int n = 0;
  for (auto [x, y] : {std::pair{532, 384}, std::pair{492, 384}, std::pair{512, 404}, std::pair{512, 364}})
    n += testing_support::Near(RgbOf(shot.At(x, y)), colour, 6);
  return n;
}

TEST(PlayedMagnetSwitch, FromAFolderOfItsOwnFirstScreenKeysAndEscape) {
  namespace fs = std::filesystem;
  std::string folder = ::testing::TempDir() + "magnet-switch-alone-XXXXXX";
  ASSERT_NE(mkdtemp(folder.data()), nullptr);
  const fs::path program = fs::path(folder) / "kelvarion-magnet-switch";
  fs::copy_file(fs::path(KELVARION_BIN_DIR) / "kelvarion-magnet-switch", program);

  Xvfb screen;
  ASSERT_TRUE(screen.ok()) << screen.error();
  auto game = screen.Start(program.string());
  ASSERT_TRUE(game.started()) << game.error();
  const auto window = screen.WaitForWindow(game.pid(), 10s);
  ASSERT_TRUE(window) << game.Stderr();
  FrameBuffer shot;

  // Teal under a faint black room, the black panel, the player white at half
  // opacity over the teal: magnetism is off.
  const Rgb half_white{128, 188, 188};
  const bool first = screen.WaitForScreen(
      *window,
      [&](const FrameBuffer& s) { return RgbOf(s.At(600, 100)) == kTeal && RingPointsNear(s, half_white) >= 3; }, 10s,
      shot);
  testing_support::SaveForInspection(shot, "magnet-switch-first");
  ASSERT_TRUE(first) << "ring " << testing_support::ToString(RgbOf(shot.At(532, 384)));
  EXPECT_EQ(shot.width, 1024);
  EXPECT_GT(CountNear(shot, 10, 10, 10 + 15 * 8, 26, {0, 0, 0}, 0), 100) << "ERFOLGE...... 0";
  EXPECT_GT(CountNear(shot, 10, 70, 10 + 24 * 8, 86, {0, 0, 0}, 0), 100) << "the controls";
  EXPECT_GT(CountNear(shot, 10, 685, 10 + 9 * 24, 733, {0, 0, 0}, 0), 1000) << "KELVARION";
  EXPECT_GT(CountNear(shot, 10, 745, 10 + 14 * 8, 761, {0, 0, 0}, 0), 100) << "KELVARION-TEAM";

  // Right switches magnetism on: the player becomes opaque. Then Left flips
  // its colour: black.
  struct Step {
    const char* key;
    Rgb ring;
    const char* shot;
  };
  for (const Step& step :
       {Step{"Right", {255, 255, 255}, "magnet-switch-on"}, Step{"Left", {0, 0, 0}, "magnet-switch-black"}}) {
    SCOPED_TRACE(step.key);
    ASSERT_TRUE(screen.Tap(*window, step.key));
    const bool shown = screen.WaitForScreen(
        *window, [&](const FrameBuffer& s) { return RingPointsNear(s, step.ring) >= 3; }, 5s, shot);
    testing_support::SaveForInspection(shot, step.shot);
    EXPECT_TRUE(shown) << "ring " << testing_support::ToString(RgbOf(shot.At(532, 384)));
  }

  // Escape held ends it with status 0, leaving the folder as it was.
  ASSERT_TRUE(screen.KeyDown(*window, "Escape"));
  const auto status = game.Wait(5s);
  screen.KeyUp(*window, "Escape");
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, 0) << game.Stderr();
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++entries;
  EXPECT_EQ(entries, 1);
  fs::remove_all(folder);
}

}  // namespace
