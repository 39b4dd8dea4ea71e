// The window backend's clock. Frames are paced and waits are timed on the
// monotonic clock alone, so that nothing the wall clock says (set back, set
// forward, before 1970 or past 2262) can move a deadline. The wall clock
// only shifts the count MilliSecs reports, by its reading at start, so that
// programs seeding from MilliSecs play a different game on every run, even
// runs started the same time after a boot.
#pragma once

#include <time.h>

#include <cstdint>

namespace platform {

class WindowClock {
 public:
  // Reads a clock as clock_gettime does; tests put in a clock of their own.
  using Reader = int (*)(clockid_t, timespec*);

  explicit WindowClock(Reader read = ::clock_gettime);

  // Milliseconds on the monotonic clock: paces frames and times waits.
  std::int64_t Millis() const;
  // The absolute monotonic time at which Millis() reaches `millis`, for
  // clock_nanosleep.
  static timespec DeadlineAt(std::int64_t millis);
  // What MilliSecs adds to Millis(), modulo 2^32: the wall clock's count of
  // milliseconds at start, less the monotonic one.
  std::uint32_t MilliSecsOffset() const { return offset_; }

 private:
  Reader read_;
  std::uint32_t offset_;
};

}  // namespace platform
