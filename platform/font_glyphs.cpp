// Placeholder font (being drawn).
#include "font.h"

namespace platform {
const Glyph& GlyphOf(unsigned char) {
  static const Glyph blank{};
  return blank;
}
}  // namespace platform
