// Placeholder collision (being written).
#include "platform.h"

namespace platform {
bool ImagesCollide(const Image&, int, int, int, const Image&, int, int, int) { return false; }
}  // namespace platform
