/*
 * Caps the address space at the process's present size, read in pages from /proc/self/statm, plus
 * a headroom; builds with AddressSanitizer skip it.
 */
#include "tests/support/address_space.h"

#include <unistd.h>

#include <cstddef>
#include <fstream>

namespace testing_support {

void LimitAddressSpace([[maybe_unused]] rlim_t headroom) {
#if !defined(__SANITIZE_ADDRESS__)
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0;
  statm >> pages;
  const rlim_t limit = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + headroom;
  const rlimit bound{limit, limit};
  setrlimit(RLIMIT_AS, &bound);
#endif
}

}  // namespace testing_support
