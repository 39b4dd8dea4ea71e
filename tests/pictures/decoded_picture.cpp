// Decoding through the platform's codec.
#include "tests/pictures/decoded_picture.h"

#include "platform/png_codec.h"
#include "tests/pictures/png_bytes.h"

namespace picture_tests {

// Reads the whole file and decodes it; on failure only error is set, prefixed with the path, so
// width, height and texels keep their zero and empty defaults.
DecodedPicture DecodeFile(const std::string& path) {
  const std::vector<std::uint8_t> bytes = ReadBytes(path);
  platform::DecodedPng png;
  DecodedPicture picture;
  if (!platform::DecodePng(bytes.data(), bytes.size(), png, picture.error)) {
    picture.error = path + ": " + picture.error;
    return picture;
  }
  picture.width = png.width;
  picture.height = png.height;
  // Moving hands over the decoder's buffer without copying; png is not read afterwards.
  picture.texels = std::move(png.texels);
  return picture;
}

}  // namespace picture_tests
