// The one instance of the platform's state.
#include "platform_state.h"

namespace platform {

PlatformState& State() {
  static PlatformState state;
  return state;
}

void InstallBackend(std::unique_ptr<Backend> backend) {
  PlatformState& s = State();
  s = PlatformState{};
  s.backend = std::move(backend);
}

}  // namespace platform
