// Reading a PNG's bytes from a file or any other source, chunk by chunk and
// no further than its header allows, before they go to DecodePng.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Where a PNG's bytes come from, a piece at a time.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Up to `size` bytes into `out`: how many came, 0 at the end, -1 when
  // reading failed.
  virtual std::ptrdiff_t Read(std::uint8_t* out, std::size_t size) = 0;
};

// Reads a PNG from `source` into `bytes`: the signature, then the header
// (IHDR), then chunk by chunk up to and including the end chunk (IEND), and
// nothing after it. Where the bytes so far cannot make a picture (a wrong
// signature, no valid header first, a picture too large, a chunk other than
// image data longer than kMaxChunkBytes) it stops, and DecodePng says what is
// wrong with them. Returns false with a reason when reading fails or the
// chunks run on past MaxPngBytes for the header: so a file costs no more
// time or memory than the picture its header claims can need.
bool ReadPng(ByteSource& source, std::vector<std::uint8_t>& bytes, std::string& reason);

}  // namespace platform
