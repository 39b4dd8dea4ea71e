// Flip on the headless backend's virtual clock: 60 Hz pacing, late frames
// without catch-up, and the frame buffer kept across presents.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"

namespace {

namespace headless = platform::headless;

void OpenDisplay() {
  headless::Install();
  platform::Graphics(1024, 768);
}

// Gaps between consecutive presents from the `first`-th on.
std::vector<std::int64_t> Gaps(std::size_t first = 0) {
  const std::vector<std::int64_t>& at = headless::PresentTimes();
  std::vector<std::int64_t> gaps;
  for (std::size_t i = first + 1; i < at.size(); ++i) gaps.push_back(at[i] - at[i - 1]);
  return gaps;
}

testing::AssertionResult AllIn(const std::vector<std::int64_t>& gaps, const std::set<std::int64_t>& allowed) {
  for (std::size_t i = 0; i < gaps.size(); ++i)
    if (!allowed.contains(gaps[i])) return testing::AssertionFailure() << "gap " << i << " is " << gaps[i] << " ms";
  return testing::AssertionSuccess();
}

const std::set<std::int64_t> kSixtyHertz{16, 17};

struct PacingCase {
  int work_millis;  // what the program spends on each frame before its Flip
  std::set<std::int64_t> gaps;
};

TEST(Flip, PacesPresentsToSixtyPerSecond) {
  const PacingCase cases[] = {
      {0, kSixtyHertz},
      {5, kSixtyHertz},
      {15, kSixtyHertz},
      {20, {20, 21}},  // every frame late: each shown at once, never sooner
  };
  for (const PacingCase& c : cases) {
    SCOPED_TRACE("work per frame: " + std::to_string(c.work_millis) + " ms");
    OpenDisplay();
    for (int frame = 0; frame <= 60; ++frame) {
      headless::Spend(c.work_millis);
      platform::Flip();
    }
    EXPECT_TRUE(AllIn(Gaps(), c.gaps));
  }
}

// The pace holds on whatever the clock reads, negative counts included.
TEST(Flip, PacesFromAnyClockReading) {
  for (const std::int64_t start :
       {std::int64_t{-5'000'000'000'000}, std::int64_t{-1}, std::int64_t{0}, std::int64_t{5'000'000'000'000}}) {
    SCOPED_TRACE("clock at " + std::to_string(start) + " ms");
    OpenDisplay();
    headless::Spend(start - headless::Now());
    for (int frame = 0; frame <= 60; ++frame) platform::Flip();
    EXPECT_TRUE(AllIn(Gaps(), kSixtyHertz));
  }
}

TEST(Flip, SixtyFramesTakeOneSecond) {
  OpenDisplay();
  for (int frame = 0; frame <= 60; ++frame) platform::Flip();
  const std::vector<std::int64_t>& at = headless::PresentTimes();
  ASSERT_EQ(at.size(), 61u);
  EXPECT_NEAR(static_cast<double>(at[60] - at[0]), 1000.0, 1.0);
}

TEST(Flip, ShowsALateFrameAtOnceAndKeepsPaceFromIt) {
  OpenDisplay();
  for (int frame = 0; frame < 10; ++frame) platform::Flip();
  headless::Spend(40);
  const std::int64_t late_at = headless::Now();
  platform::Flip();
  const std::size_t late = headless::PresentTimes().size() - 1;
  for (int frame = 0; frame < 20; ++frame) platform::Flip();

  // Reading the virtual clock costs a millisecond, so "at once" is within one.
  EXPECT_LE(headless::PresentTimes()[late] - late_at, 1);
  // No burst of quick frames to make up for the lost time.
  EXPECT_TRUE(AllIn(Gaps(late), kSixtyHertz));
}

TEST(Flip, FrameBufferKeepsItsPixelsAfterPresenting) {
  OpenDisplay();
  platform::SetClsColor(10, 20, 30);
  platform::Cls();
  platform::SetColor(250, 200, 100);
  platform::DrawLine(100, 100, 300, 100);
  platform::DrawText("KEPT", 100, 200);
  const std::vector<std::uint32_t> drawn = headless::Screen().Pixels();
  ASSERT_NE(std::count(drawn.begin(), drawn.end(), drawn.front()), std::ssize(drawn)) << "nothing drawn";

  platform::Flip();
  EXPECT_TRUE(headless::Screen().Pixels() == drawn) << "the frame buffer changed when it was presented";
  EXPECT_TRUE(headless::LastPresented().Pixels() == drawn);
  platform::Flip();  // presented again, nothing drawn in between
  EXPECT_TRUE(headless::LastPresented().Pixels() == drawn);
}

// A long run turns the history off: nothing then grows by the frame.
TEST(Flip, PresentsKeepNoHistoryWhenTurnedOff) {
  OpenDisplay();
  platform::Flip();
  headless::KeepPresents(false);
  for (int i = 0; i < 100; ++i) platform::Flip();
  EXPECT_EQ(headless::PresentTimes().size(), 1u);
  EXPECT_EQ(headless::Presented(), 101);
}

}  // namespace
