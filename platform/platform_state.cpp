// The one instance of the platform's state.
#include "platform/platform_state.h"

namespace platform {

PlatformState& State() {
  static PlatformState state;
  return state;
}

// The frame goes with the state: it lets go of memory the backend lent it
// rather than copying the picture out (at exit, perhaps with memory short),
// and the backend goes while the frame it lent to is still there.
PlatformState::~PlatformState() {
  frame = FrameBuffer{};
  backend.reset();
}

void InstallBackend(std::unique_ptr<Backend> backend) {
  PlatformState& s = State();
  const LaneWidths lanes = s.lanes;
  s = PlatformState{};
  s.lanes = lanes;
  s.backend = std::move(backend);
}

}  // namespace platform
