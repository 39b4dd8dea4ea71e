// Chunk-aware mutations: CRC repair and mutating image data below deflate.
#include "fuzz/chunk_repair.h"

#include <zlib.h>

#include <cstring>
#include <vector>

namespace fuzz {
namespace {

// Image data is inflated into a buffer of this size, which is also the most that mutate may grow
// the raw bytes to.
constexpr std::size_t kSignatureSize = 8;
constexpr std::size_t kMaxRawImageData = std::size_t{1} << 20;  // keeps mutation cheap

// Chunk lengths and CRCs are stored most significant byte first; p needs four readable bytes.
std::uint32_t BigEndian32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

void PutBigEndian32(std::uint8_t* p, std::uint32_t v) {
  p[0] = static_cast<std::uint8_t>(v >> 24);
  p[1] = static_cast<std::uint8_t>(v >> 16);
  p[2] = static_cast<std::uint8_t>(v >> 8);
  p[3] = static_cast<std::uint8_t>(v);
}

// Calls `visit(offset, length)` for every whole chunk (offset of its length field).
template <class Visit>
void ForEachChunk(const std::uint8_t* data, std::size_t size, Visit visit) {
  // A chunk is a 4-byte length, a 4-byte type, its data and a 4-byte CRC, hence 12 bytes beyond
  // its data; the 8-byte signature is skipped unchecked.
  for (std::size_t at = kSignatureSize; at + 12 <= size;) {
    const std::uint64_t length = BigEndian32(data + at);
    // The sum is formed in 64 bits, so it cannot wrap. A declared length of 0xFFFFFFFF ends the
    // walk, as any truncated chunk does, and later bytes go unvisited.
    if (at + 12 + length > size) return;
    visit(at, static_cast<std::size_t>(length));
    at += 12 + static_cast<std::size_t>(length);
  }
}

bool IsImageData(const std::uint8_t* chunk) { return std::memcmp(chunk + 4, "IDAT", 4) == 0; }

}  // namespace

void RepairChunkCrcs(std::uint8_t* data, std::size_t size) {
  ForEachChunk(data, size, [&](std::size_t at, std::size_t length) {
    // The CRC covers the type and the data, 4 + length bytes from at + 4, and sits right after the
    // data.
    const uLong crc = crc32(0, data + at + 4, static_cast<uInt>(4 + length));
    PutBigEndian32(data + at + 8 + length, static_cast<std::uint32_t>(crc));
  });
}

std::size_t MutateImageData(std::uint8_t* data, std::size_t size, std::size_t max_size,
                            std::size_t (*mutate)(std::uint8_t* data, std::size_t size, std::size_t max_size)) {
  // The chunks before the first image data, the compressed data, the chunks after the last.
  std::size_t first = 0, end_of_last = 0;
  // One deflate stream may run across several image data chunks, so their data is joined before
  // inflating. first stays 0 only when there is none, since no chunk starts before offset 8.
  std::vector<std::uint8_t> packed;
  ForEachChunk(data, size, [&](std::size_t at, std::size_t length) {
    if (!IsImageData(data + at)) return;
    if (first == 0) first = at;
    end_of_last = at + 12 + length;
    packed.insert(packed.end(), data + at + 8, data + at + 8 + length);
  });
  if (first == 0) return 0;

  static std::vector<std::uint8_t> raw(kMaxRawImageData);  // one buffer for every call
  uLongf raw_size = static_cast<uLongf>(raw.size());
  const int inflated = uncompress(raw.data(), &raw_size, packed.data(), static_cast<uLong>(packed.size()));
  // Z_BUF_ERROR is let through as well as Z_OK, so mutation goes on with raw_size as uncompress
  // left it.
  if (inflated != Z_OK && inflated != Z_BUF_ERROR) return 0;
  raw_size = static_cast<uLongf>(mutate(raw.data(), raw_size, raw.size()));

  uLongf packed_size = compressBound(raw_size);
  std::vector<std::uint8_t> repacked(packed_size);
  if (compress2(repacked.data(), &packed_size, raw.data(), raw_size, Z_BEST_SPEED) != Z_OK) return 0;

  // Nothing in data is written before the size test, so a 0 return leaves the input as it was.
  // Chunks lying between the first and last image data are dropped.
  const std::size_t tail = size - end_of_last;
  const std::size_t new_size = first + 12 + packed_size + tail;
  if (new_size > max_size) return 0;
  // Source and target can overlap, hence memmove. With first 33 and packed_size 100, the tail
  // moves to offset 145.
  std::memmove(data + first + 12 + packed_size, data + end_of_last, tail);
  PutBigEndian32(data + first, static_cast<std::uint32_t>(packed_size));
  std::memcpy(data + first + 4, "IDAT", 4);
  std::memcpy(data + first + 8, repacked.data(), packed_size);
  const uLong crc = crc32(0, data + first + 4, static_cast<uInt>(4 + packed_size));
  PutBigEndian32(data + first + 8 + packed_size, static_cast<std::uint32_t>(crc));
  return new_size;
}

}  // namespace fuzz
