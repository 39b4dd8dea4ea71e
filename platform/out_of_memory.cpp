// Ending on memory running out with one line (see out_of_memory.h).
#include "platform/out_of_memory.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <new>

#include "platform/fatal_exit.h"

namespace platform {
namespace {

std::terminate_handler previous_terminate = nullptr;

// Rethrowing to learn the exception's type allocates nothing but a small
// record, which libstdc++ takes from its emergency pool when memory is out.
[[noreturn]] void TerminateOnOutOfMemory() {
  if (const std::exception_ptr pending = std::current_exception()) {
    try {
      std::rethrow_exception(pending);
    } catch (const std::bad_alloc&) {
      AbandonWithLine(kOutOfMemoryLine);
    } catch (...) {
    }
  }
  if (previous_terminate) previous_terminate();
  std::abort();
}

struct Held {
  std::uint64_t address_space = 0;  // bytes mapped
  std::uint64_t data = 0;           // bytes of data and stack
};

// What the process holds now, from /proc/self/statm (sizes in pages: total,
// resident, shared, text, library, data and stack, dirty); nothing if it
// cannot be read.
bool ReadHeld(Held& held) {
  const int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char text[256];
  const ssize_t got = ::read(fd, text, sizeof text - 1);
  ::close(fd);
  if (got <= 0) return false;
  text[got] = '\0';
  std::uint64_t pages[6] = {};
  const char* at = text;
  for (std::uint64_t& field : pages) {
    char* end = nullptr;
    field = std::strtoull(at, &end, 10);
    if (end == at) return false;
    at = end;
  }
  const auto page = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
  held.address_space = pages[0] * page;
  held.data = pages[5] * page;
  return true;
}

// The soft limit on `resource` if it leaves less than kRoomToStart beyond `held`; 0 otherwise.
std::uint64_t TightLimit(int resource, std::uint64_t held) {
  rlimit limit{};
  if (::getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 0;
  return limit.rlim_cur < held + kRoomToStart ? limit.rlim_cur : 0;
}

}  // namespace

void RefuseToStartWithoutRoom() {
  Held held;
  if (!ReadHeld(held)) return;
  std::uint64_t limit = TightLimit(RLIMIT_AS, held.address_space);
  if (limit == 0) limit = TightLimit(RLIMIT_DATA, held.data);
  if (limit == 0) return;
  FatalLine line;
  line << "kelvarion: out of memory: limited to " << (limit >> 20) << " MiB";
  ExitWithLine(line.Finished());
}

void EndUncaughtOutOfMemoryWithLine() {
  const std::terminate_handler before = std::set_terminate(TerminateOnOutOfMemory);
  if (before != TerminateOnOutOfMemory) previous_terminate = before;
}

}  // namespace platform
