// Encodes a canvas as a PNG file in memory through libpng: 8 bits per
// channel, RGBA, not interlaced, with the row filter and zlib settings given,
// and optionally one uncompressed "Comment" text chunk before the image data.
// No time stamp or other chunk is written, so equal input gives equal bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/picture_generator/canvas.h"

namespace picture_generator {

struct PngSettings {
  int filters;   // a mask of PNG_FILTER_* (several: libpng chooses per row)
  int strategy;  // Z_DEFAULT_STRATEGY, Z_FILTERED, Z_RLE ...
  int level;     // zlib level, 0 to 9
};

// Throws std::runtime_error when libpng reports an error.
std::vector<std::uint8_t> WritePng(const Canvas& canvas, const PngSettings& settings,
                                   const std::string* comment = nullptr);

// The bytes a "Comment" text chunk adds besides its text: length, type and
// CRC fields (12) and the keyword with its terminating zero (8).
inline constexpr std::size_t kCommentChunkOverhead = 12 + 8;

}  // namespace picture_generator
