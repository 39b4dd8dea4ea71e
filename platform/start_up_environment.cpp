// SkipUnusedStartUp: environment variables, set only where they change
// nothing but the work done.
#include "platform/start_up_environment.h"

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace platform {
namespace {

// Whether `name` is a file in one of PATH's folders that may be run.
bool OnPath(std::string_view name) {
  const char* path = std::getenv("PATH");
  for (std::string_view folders = path ? path : ""; !folders.empty();) {
    const std::size_t colon = folders.find(':');
    const std::string_view folder = folders.substr(0, colon);
    folders = colon == std::string_view::npos ? std::string_view{} : folders.substr(colon + 1);
    if (!folder.empty() && access((std::string(folder) + "/" + std::string(name)).c_str(), X_OK) == 0) return true;
  }
  return false;
}

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

}  // namespace

void SkipUnusedStartUp() {
  if (!Set("DBUS_SESSION_BUS_ADDRESS")) {
    const bool socket =
        Set("XDG_RUNTIME_DIR") && access((std::string(std::getenv("XDG_RUNTIME_DIR")) + "/bus").c_str(), F_OK) == 0;
    if (!socket && !OnPath("dbus-launch")) setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  }
  if (!Set("XCOMPOSEFILE")) setenv("XCOMPOSEFILE", "/dev/null", 1);
}

}  // namespace platform
