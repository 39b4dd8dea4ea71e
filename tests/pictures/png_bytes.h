// Reading a PNG file's structure straight from its bytes, independently of
// any decoder: the signature, the chunk sequence with CRC checks, and the
// header fields. For format checks that must not trust the code under test.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace picture_tests {

std::vector<std::uint8_t> ReadBytes(const std::string& path);

struct Chunk {
  std::string type;
  std::size_t data_offset;
  std::uint32_t length;
  bool crc_ok;
};

// The chunks in file order; nullopt when the signature is wrong or a chunk
// runs past the end of the file or bytes follow the last whole chunk.
std::optional<std::vector<Chunk>> ReadChunks(const std::vector<std::uint8_t>& bytes);

struct Ihdr {
  std::uint32_t width;
  std::uint32_t height;
  int bit_depth;
  int colour_type;
  int compression;
  int filter;
  int interlace;
};

// The header of a PNG whose first chunk is a 13-byte IHDR; nullopt otherwise.
std::optional<Ihdr> ReadIhdr(const std::vector<std::uint8_t>& bytes);

}  // namespace picture_tests
