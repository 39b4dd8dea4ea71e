// Preloaded into a program by tests: moves the wall clock (CLOCK_REALTIME)
// by WALL_CLOCK_SHIFT seconds and leaves every other clock alone, as a
// machine whose clock is set far from today would.
#include <dlfcn.h>
#include <time.h>

#include <cstdlib>

extern "C" int clock_gettime(clockid_t clock, timespec* now) noexcept {
  using Reader = int (*)(clockid_t, timespec*);
  static const Reader real = reinterpret_cast<Reader>(dlsym(RTLD_NEXT, "clock_gettime"));
  static const long long shift = [] {
    const char* seconds = std::getenv("WALL_CLOCK_SHIFT");
    return seconds ? std::atoll(seconds) : 0;
  }();
  const int result = real(clock, now);
  if (result == 0 && clock == CLOCK_REALTIME) now->tv_sec += static_cast<time_t>(shift);
  return result;
}
