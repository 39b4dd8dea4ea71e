// Placeholder SDL backend (being written).
#include <cstdlib>

#include "backend.h"

namespace platform {
std::unique_ptr<Backend> MakeSdlBackend() { std::abort(); }
}  // namespace platform
