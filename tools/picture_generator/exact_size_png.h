// PNG encoding to a file length fixed in advance: the picture is compressed
// as tightly as a fixed list of filter and zlib settings allows, and the bytes
// left over are filled by a standard "Comment" text chunk. Nothing is ever
// cut: a picture that does not fit is an error, to be fixed in its drawing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/picture_generator/canvas.h"
#include "tools/picture_generator/png_writer.h"

namespace picture_generator {

struct EncodedPng {
  std::vector<std::uint8_t> bytes;
  PngSettings settings;
  std::size_t padding = 0;  // bytes spent on the comment chunk, 0 without one
};

// The smallest encoding over the settings tried, with no comment. Ties go to
// the earlier setting, so the choice never varies between runs.
EncodedPng EncodeCompact(const Canvas& canvas);

// Exactly `length` bytes: the compact encoding plus a comment that starts
// with `note` and is filled up with spaces. Throws std::runtime_error when the
// compact encoding leaves less room than an empty comment chunk needs.
EncodedPng EncodeExactLength(const Canvas& canvas, std::size_t length, const std::string& note);

}  // namespace picture_generator
