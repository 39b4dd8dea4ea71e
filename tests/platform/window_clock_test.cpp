// The window backend's clock: pacing on the monotonic clock whatever the wall
// clock says, and a MilliSecs count that starts from the wall clock's time.
#include "platform/window_clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/support/case_names.h"

namespace {

using platform::WindowClock;

// The clocks the fake reader reports.
timespec fake_wall{};
timespec fake_monotonic{};

int ReadFake(clockid_t clock, timespec* now) {
  *now = clock == CLOCK_REALTIME ? fake_wall : fake_monotonic;
  return 0;
}

// The wall clock's milliseconds modulo 2^32, worked out in signed arithmetic
// that is exact for every time in the cases below.
std::uint32_t LowWallMillis(const timespec& t) {
  const std::int64_t millis = std::int64_t{t.tv_sec} * 1000 + t.tv_nsec / 1000000;
  constexpr std::int64_t kWrap = std::int64_t{1} << 32;
  return static_cast<std::uint32_t>(((millis % kWrap) + kWrap) % kWrap);
}

struct WallCase {
  const char* name;
  std::int64_t wall_seconds;  // since 1970, negative before
};

void PrintTo(const WallCase& c, std::ostream* os) { *os << c.name; }

class FarWallClock : public ::testing::TestWithParam<WallCase> {};

// Pacing reads the monotonic clock alone; MilliSecs counts on from the wall
// clock's reading at start, wrapping at 2^32, with no overflow on the way
// (the sanitizer build checks that).
TEST_P(FarWallClock, PacesOnTheMonotonicClockAndCountsFromTheWallClock) {
  fake_wall = {static_cast<time_t>(GetParam().wall_seconds), 123456789};
  fake_monotonic = {5000, 250000000};
  const WindowClock clock(ReadFake);
  EXPECT_EQ(clock.Millis(), 5000250);

  fake_wall.tv_sec += 7200;  // the wall clock is set forward while we run
  fake_monotonic = {5001, 999999999};
  EXPECT_EQ(clock.Millis(), 5001999) << "the wall clock moved the pacing";
  const std::uint32_t millisecs = static_cast<std::uint32_t>(clock.Millis()) + clock.MilliSecsOffset();
  const timespec at_start_plus_1749ms{static_cast<time_t>(GetParam().wall_seconds + 1), 872456789};
  EXPECT_EQ(millisecs, LowWallMillis(at_start_plus_1749ms));
}

INSTANTIATE_TEST_SUITE_P(Times, FarWallClock,
                         ::testing::Values(WallCase{"Year1901", -2177452800}, WallCase{"Year1969", -86400},
                                           WallCase{"Epoch", 0}, WallCase{"Year2026", 1767225600},
                                           WallCase{"Year2105", 4260211200}, WallCase{"Year2263", 9246182400}),
                         testing_support::NamedByItsName());

// Two runs started the same time after a boot (a machine that boots and
// starts the game) still count from different times, so they seed apart.
TEST(WindowClockRuns, StartedAtTheSameTimeAfterBootCountDifferently) {
  fake_monotonic = {42, 0};
  fake_wall = {1797292800, 0};
  const WindowClock first(ReadFake);
  fake_wall = {1797292800 + 86400, 500000000};
  const WindowClock second(ReadFake);
  EXPECT_EQ(first.Millis(), second.Millis());
  EXPECT_NE(first.MilliSecsOffset(), second.MilliSecsOffset());
}

TEST(WindowClockRuns, DeadlineIsTheMonotonicTimeOfTheMillisecond) {
  const timespec at = WindowClock::DeadlineAt(5001999);
  EXPECT_EQ(at.tv_sec, 5001);
  EXPECT_EQ(at.tv_nsec, 999000000);
}

}  // namespace
