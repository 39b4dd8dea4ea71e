// Links the headless backend as a program's default.
#include "platform/backend.h"

namespace platform {
std::unique_ptr<Backend> MakeHeadlessBackend();
std::unique_ptr<Backend> MakeDefaultBackend() { return MakeHeadlessBackend(); }
}  // namespace platform
