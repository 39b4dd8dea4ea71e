// Memory running out ends every program with one line on stderr and status
// 1, wherever it runs out: never std::terminate's two lines and an abort,
// never a crash in a library that cannot cope.
#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// The line for memory running out where nothing more particular can be said.
inline constexpr std::string_view kOutOfMemoryLine = "kelvarion: out of memory\n";

// Address space (or data segment) a process needs beyond what it holds when
// its entry starts, to get through opening its window: the libraries under
// SDL take about 1 MiB of it here. With less, they fail in ways nobody can
// report: glibc ends the process from within dlopen, Xlib asserts on its
// broken reply queue, the unwinder has no memory to throw with.
inline constexpr std::size_t kRoomToStart = std::size_t{8} << 20;

// Ends the process with a line saying how far memory is limited when the
// limits on address space or data (setrlimit) leave less than kRoomToStart
// beyond what the process holds now. Allocates nothing.
void RefuseToStartWithoutRoom();

// From here on a std::bad_alloc that nothing catches (one thrown through a
// noexcept function, in another thread, or past the entry's own handler)
// ends the process with kOutOfMemoryLine and status 1 through _exit, where
// std::terminate would print two lines and abort. Any other exception still
// ends in std::terminate as before.
void EndUncaughtOutOfMemoryWithLine();

}  // namespace platform
