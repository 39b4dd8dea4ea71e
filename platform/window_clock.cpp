#include "platform/window_clock.h"

namespace platform {
namespace {

timespec Read(WindowClock::Reader read, clockid_t clock) {
  timespec now{};
  read(clock, &now);
  return now;
}

// A clock's count of milliseconds modulo 2^32. Unsigned throughout, so that
// any reading, negative seconds before 1970 included, wraps instead of
// overflowing: 2^64 is a multiple of 2^32.
std::uint32_t LowMillis(const timespec& t) {
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(t.tv_sec) * 1000u +
                                    static_cast<std::uint64_t>(t.tv_nsec / 1000000));
}

}  // namespace

WindowClock::WindowClock(Reader read)
    : read_(read),
      offset_(
          static_cast<std::uint32_t>(LowMillis(Read(read, CLOCK_REALTIME)) - LowMillis(Read(read, CLOCK_MONOTONIC)))) {}

// The monotonic clock counts from boot: its milliseconds fit an int64 for
// some 290 million years.
std::int64_t WindowClock::Millis() const {
  const timespec now = Read(read_, CLOCK_MONOTONIC);
  return std::int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1000000;
}

timespec WindowClock::DeadlineAt(std::int64_t millis) {
  return {static_cast<time_t>(millis / 1000), static_cast<long>(millis % 1000) * 1000000};
}

}  // namespace platform
