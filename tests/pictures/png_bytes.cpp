// PNG structure from raw bytes.
#include "tests/pictures/png_bytes.h"

#include <zlib.h>

#include <fstream>
#include <iterator>

namespace picture_tests {

namespace {

// The eight bytes every PNG file starts with; ReadChunks returns nullopt for any input that does
// not begin with exactly these.
constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Reads four bytes as an unsigned big-endian number, the byte order PNG uses for chunk lengths,
// CRCs and header sizes; the caller must make sure four bytes are readable.
std::uint32_t BigEndian32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

}  // namespace

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::optional<std::vector<Chunk>> ReadChunks(const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() < sizeof kSignature || !std::equal(kSignature, kSignature + 8, bytes.begin())) return std::nullopt;
  std::vector<Chunk> chunks;
  std::size_t at = sizeof kSignature;
  while (at < bytes.size()) {
    // A chunk needs at least 12 bytes around its data (length, type, CRC), so leftover bytes
    // shorter than that make the whole file invalid.
    if (bytes.size() - at < 12) return std::nullopt;
    const std::uint32_t length = BigEndian32(&bytes[at]);
    // Written as a subtraction so that a huge declared length cannot overflow the sum at + 12 +
    // length.
    if (bytes.size() - at - 12 < length) return std::nullopt;
    const std::uint8_t* type = &bytes[at + 4];
    // The CRC covers the type and the data but not the length, so a 13-byte IHDR is hashed over 17
    // bytes.
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), type, static_cast<uInt>(length + 4));
    chunks.push_back({std::string(type, type + 4), at + 8, length, crc == BigEndian32(&bytes[at + 8 + length])});
    at += 12 + length;
  }
  return chunks;
}

std::optional<Ihdr> ReadIhdr(const std::vector<std::uint8_t>& bytes) {
  const auto chunks = ReadChunks(bytes);
  // Requiring a length of 13 also guarantees that d[0] through d[12] below lie inside the file.
  if (!chunks || chunks->empty() || chunks->front().type != "IHDR" || chunks->front().length != 13) {
    return std::nullopt;
  }
  const std::uint8_t* d = &bytes[chunks->front().data_offset];
  return Ihdr{BigEndian32(d), BigEndian32(d + 4), d[8], d[9], d[10], d[11], d[12]};
}

}  // namespace picture_tests
