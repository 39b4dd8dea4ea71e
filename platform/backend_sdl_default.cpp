// Links the SDL window backend as a program's default.
#include "platform/backend.h"

namespace platform {
std::unique_ptr<Backend> MakeSdlBackend();
std::unique_ptr<Backend> MakeDefaultBackend() { return MakeSdlBackend(); }
}  // namespace platform
