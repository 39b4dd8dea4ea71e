// The process entry of every program: work from the executable's folder, set
// up the backend the program was linked with, run the program's main routine.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform.h"
#include "platform_state.h"

int main() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) std::filesystem::current_path(exe.parent_path(), error);
  if (error) std::fprintf(stderr, "kelvarion: cannot enter the program's folder: %s\n", error.message().c_str());
  platform::InstallBackend(platform::MakeDefaultBackend());
  platform::ProgramMain();
  platform::End();
}
