// The process entry of every program: work from the executable's folder, set
// up the backend the program was linked with, run the program's main routine.
// Memory running out anywhere ends the program with one line and status 1
// (out_of_memory.h): refused before anything else runs when too little is
// left to start, here when std::bad_alloc unwinds to the entry, through the
// terminate handler when it cannot.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <new>
#include <system_error>

#include "platform/fatal_exit.h"
#include "platform/out_of_memory.h"
#include "platform/platform.h"
#include "platform/platform_state.h"

namespace {

// Runs before the program's static initializers (priority 101 comes before
// the default), which allocate: the game's globals, the built-in pictures.
[[gnu::constructor(101)]] void GuardAgainstRunningOutOfMemory() {
  platform::RefuseToStartWithoutRoom();
  platform::EndUncaughtOutOfMemoryWithLine();
}

}  // namespace

int main() {
  try {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) std::filesystem::current_path(exe.parent_path(), error);
    if (error) std::fprintf(stderr, "kelvarion: cannot enter the program's folder: %s\n", error.message().c_str());
    platform::InstallBackend(platform::MakeDefaultBackend());
    platform::ProgramMain();
    platform::End();
  } catch (const std::bad_alloc&) {
    platform::ExitWithLine(platform::kOutOfMemoryLine);
  }
}
