// Mapping fresh memory in one go. Fresh pages (a new allocation of a few
// megabytes, the window surface's shared memory) are otherwise mapped one
// fault per page as they are first written, which costs several times more
// than one call that maps the whole range. Only a hint: where the kernel
// cannot, the pages come as they are written.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

namespace platform {

// Below this, a few faults cost less than the call.
inline constexpr std::size_t kPrefaultFrom = 128 * 1024;

inline void Prefault(void* memory, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
  if (bytes < kPrefaultFrom) return;
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto begin = reinterpret_cast<std::uintptr_t>(memory) & ~(page - 1);
  const auto end = reinterpret_cast<std::uintptr_t>(memory) + bytes;
  madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#else
  (void)memory;
  (void)bytes;
#endif
}

}  // namespace platform
