// Reading a PNG chunk by chunk, bounded by its header (see png_file.h).
#include "platform/png_file.h"

#include <algorithm>
#include <cstring>

#include "platform/png_codec.h"

namespace platform {
namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t kChunkFraming = 8;  // length and type; the CRC follows the data
constexpr std::size_t kCrcSize = 4;
constexpr std::size_t kPieceSize = std::size_t{64} << 10;

bool TypeIs(const std::uint8_t* type, const char* name) { return std::memcmp(type, name, 4) == 0; }

class ChunkReader {
 public:
  ChunkReader(ByteSource& source, std::vector<std::uint8_t>& bytes) : source_(source), bytes_(bytes) {}

  // Appends the next `count` bytes a piece at a time, so that what is held
  // grows with what the source really has; false at the end of the data or
  // on a read error (failed()).
  bool Take(std::uint64_t count) {
    while (count > 0) {
      const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(count, kPieceSize));
      const std::size_t at = bytes_.size();
      bytes_.resize(at + want);
      const std::ptrdiff_t got = source_.Read(bytes_.data() + at, want);
      bytes_.resize(at + static_cast<std::size_t>(std::max<std::ptrdiff_t>(got, 0)));
      if (got < 0) failed_ = true;
      if (got <= 0) return false;
      count -= static_cast<std::uint64_t>(got);
    }
    return true;
  }

  bool failed() const { return failed_; }

 private:
  ByteSource& source_;
  std::vector<std::uint8_t>& bytes_;
  bool failed_ = false;
};

// The most this header's picture may take, or 0 when the header is not one
// libpng would accept for a picture we decode: then nothing more is read.
std::uint64_t AllowedBytes(const std::uint8_t* chunk) {
  if (BigEndian32(chunk) != kHeaderDataSize || !TypeIs(chunk + 4, "IHDR")) return 0;
  const PngHeader header = ParsePngHeader(chunk + kChunkFraming);
  const unsigned bits = header.BitsPerPixel();
  if (header.width == 0 || header.height == 0 || header.width > kMaxPictureSide || header.height > kMaxPictureSide)
    return 0;
  if (bits == 0 || header.interlace > 1) return 0;
  return MaxPngBytes(header.width, header.height, bits, header.interlace == 1);
}

std::string TooMuchData(const std::uint8_t* header_data) {
  const PngHeader header = ParsePngHeader(header_data);
  return "corrupt PNG data: more data than a " + std::to_string(header.width) + " x " + std::to_string(header.height) +
         " picture can need";
}

}  // namespace

bool ReadPng(ByteSource& source, std::vector<std::uint8_t>& bytes, std::string& reason) {
  bytes.clear();
  ChunkReader reader(source, bytes);
  auto stopped = [&] {
    if (reader.failed()) reason = "cannot read file";
    return !reader.failed();
  };

  if (!reader.Take(sizeof kSignature) || std::memcmp(bytes.data(), kSignature, sizeof kSignature) != 0)
    return stopped();
  if (!reader.Take(kChunkFraming + kHeaderDataSize + kCrcSize)) return stopped();
  const std::uint64_t allowed = AllowedBytes(bytes.data() + sizeof kSignature);
  if (allowed == 0) return true;

  for (;;) {
    if (!reader.Take(kChunkFraming)) return stopped();
    const std::uint8_t* chunk = bytes.data() + bytes.size() - kChunkFraming;
    const std::uint32_t length = BigEndian32(chunk);
    const bool end = TypeIs(chunk + 4, "IEND");
    if (!ChunkTypeValid(chunk + 4) || (!TypeIs(chunk + 4, "IDAT") && length > kMaxChunkBytes)) return true;
    if (bytes.size() + std::uint64_t{length} + kCrcSize > allowed) {
      reason = TooMuchData(bytes.data() + sizeof kSignature + kChunkFraming);
      return false;
    }
    if (!reader.Take(std::uint64_t{length} + kCrcSize)) return stopped();
    if (end) return true;
  }
}

}  // namespace platform
