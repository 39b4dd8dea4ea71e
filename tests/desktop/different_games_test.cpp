// Two runs of the real game are two different games: the game seeds its
// random numbers from MilliSecs, so the first wave comes from a different
// edge or at a different place. Runs are compared by where the first
// wave's warning marker and enemy show at the screen's edge.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/pictures.h"
#include "tests/support/xvfb.h"

namespace {

using namespace std::chrono_literals;
using platform::FrameBuffer;
using testing_support::Xvfb;

// Where the first wave entered: the edge (0 left, 1 top, 2 right, 3 bottom)
// and the mean place along it of the pixels that stand out from the teal
// near that edge: the wave's warning marker, and its enemy coming in at the
// same place for a few seconds more, so that a slow screenshot still finds it.
struct Entry {
  int edge;
  int along;
};

constexpr int kStrip = 120;

bool StandsOut(std::uint32_t pixel) {
  const testing_support::Rgb c = testing_support::RgbOf(pixel);
  return std::abs(c.r - 0) > 40 || std::abs(c.g - 170) > 40 || std::abs(c.b - 170) > 40;
}

bool InStatusDisplay(int x, int y) { return x < 200 && y < 290; }

std::optional<Entry> EntryOf(const FrameBuffer& shot) {
  std::optional<Entry> best;
  int best_count = 20;  // fewer pixels than this are noise
  for (int edge = 0; edge < 4; ++edge) {
    int count = 0;
    long sum = 0;
    for (int y = 0; y < shot.height; ++y) {
      for (int x = 0; x < shot.width; ++x) {
        const bool in_strip = (edge == 0 && x < kStrip) || (edge == 1 && y < kStrip) ||
                              (edge == 2 && x >= shot.width - kStrip) || (edge == 3 && y >= shot.height - kStrip);
        if (!in_strip || InStatusDisplay(x, y) || !StandsOut(shot.At(x, y))) continue;
        ++count;
        sum += edge % 2 == 0 ? y : x;
      }
    }
    if (count > best_count) {
      best_count = count;
      best = Entry{edge, static_cast<int>(sum / count)};
    }
  }
  return best;
}

std::optional<Entry> FirstWave(int run) {
  Xvfb screen;
  EXPECT_TRUE(screen.ok()) << screen.error();
  if (!screen.ok()) return std::nullopt;
  auto game = screen.Start(std::string(KELVARION_BIN_DIR) + "/kelvarion");
  const auto window = screen.WaitForWindow(game.pid(), 10s);
  EXPECT_TRUE(window) << game.Stderr();
  if (!window) return std::nullopt;
  FrameBuffer shot;
  EXPECT_TRUE(screen.WaitForScreen(
      *window,
      [](const FrameBuffer& s) {
        return testing_support::RgbOf(s.At(5, 5)) == testing_support::Rgb{0, 170, 170};
      },
      10s, shot))
      << "no title";
  EXPECT_TRUE(screen.Tap(*window, "a")) << screen.last_failure();
  // The first wave comes after 300 frames, five seconds.
  const bool seen = screen.WaitForScreen(
      *window, [](const FrameBuffer& s) { return EntryOf(s).has_value(); }, 20s, shot);
  testing_support::SaveForInspection(shot, "first-wave-" + std::to_string(run));
  EXPECT_TRUE(seen) << "no wave seen at the edges";
  return EntryOf(shot);
}

TEST(DifferentGames, TwoRunsStartWithDifferentDraws) {
  // Three runs, so that two runs meeting the same draw by chance (about one
  // in 40) cannot fail the test on their own.
  std::vector<Entry> entries;
  for (int run = 0; run < 3; ++run) {
    const std::optional<Entry> entry = FirstWave(run);
    ASSERT_TRUE(entry) << "run " << run;
    entries.push_back(*entry);
  }
  auto same = [](const Entry& a, const Entry& b) { return a.edge == b.edge && std::abs(a.along - b.along) < 40; };
  std::string seen;
  for (const Entry& entry : entries)
    seen += " edge " + std::to_string(entry.edge) + " at " + std::to_string(entry.along);
  EXPECT_FALSE(same(entries[0], entries[1]) && same(entries[1], entries[2]))
      << "every run's first wave came from the same place:" << seen << " (screenshots first-wave-*.png)";
}

}  // namespace
