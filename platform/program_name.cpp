// The program's name from the executable the process runs.
#include "platform/program_name.h"

#include <errno.h>

#include <filesystem>
#include <system_error>

namespace platform {

std::string ProgramName() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error && exe.has_filename()) return exe.filename().string();
  return program_invocation_short_name;  // the name it was started by
}

}  // namespace platform
