// The built-in fixed-width 8x16 bitmap font, characters 32 to 127.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

inline constexpr int kGlyphWidth = 8;
inline constexpr int kGlyphHeight = 16;

// One row per byte, top row first; bit 7 is the leftmost pixel.
using Glyph = std::array<std::uint8_t, kGlyphHeight>;

// The glyph of a character; characters outside 32..127 give a blank glyph.
const Glyph& GlyphOf(unsigned char c);

}  // namespace platform
