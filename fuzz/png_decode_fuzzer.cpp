// libFuzzer target for the picture decoder: any bytes go to DecodePng. A
// decoded picture must have the size it reports, no side past the limit,
// and survive being written and read back unchanged. The same bytes are read
// chunk by chunk as a file is (ReadPng): what that keeps is where they
// start, and when the whole decodes, what was kept decodes to the same
// picture. The mutator keeps
// chunk checksums right (most of the time) and mutates image data below its
// compression, so inputs reach the decoding behind those checks.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/chunk_repair.h"
#include "platform/png_codec.h"
#include "platform/png_file.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

namespace {

// Pictures small enough to check by writing them back; larger ones only decode.
constexpr std::size_t kMaxRoundTripTexels = 1 << 12;

void Check(bool holds) {
  if (!holds) std::abort();
}

class MemorySource final : public platform::ByteSource {
 public:
  MemorySource(const std::uint8_t* data, std::size_t size) : data_(data), left_(size) {}
  std::ptrdiff_t Read(std::uint8_t* out, std::size_t size) override {
    const std::size_t n = std::min(size, left_);
    std::copy(data_, data_ + n, out);
    data_ += n;
    left_ -= n;
    return static_cast<std::ptrdiff_t>(n);
  }

 private:
  const std::uint8_t* data_;
  std::size_t left_;
};

// Reads the bytes as a file would be read; checks what was kept against the
// whole input's decoding, `whole` (nothing when that failed).
void CheckReadAsFile(const std::uint8_t* data, std::size_t size, const platform::DecodedPng* whole) {
  MemorySource source(data, size);
  std::vector<std::uint8_t> kept;
  std::string reason;
  if (!platform::ReadPng(source, kept, reason)) {
    Check(!reason.empty());
    return;
  }
  Check(kept.size() <= size && std::equal(kept.begin(), kept.end(), data));
  if (!whole) return;
  platform::DecodedPng decoded;
  Check(platform::DecodePng(kept.data(), kept.size(), decoded, reason));
  Check(decoded.width == whole->width && decoded.height == whole->height && decoded.texels == whole->texels);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::DecodedPng decoded;
  std::string reason;
  if (!platform::DecodePng(data, size, decoded, reason)) {
    Check(!reason.empty() && decoded.texels.empty());
    CheckReadAsFile(data, size, nullptr);
    return 0;
  }
  CheckReadAsFile(data, size, &decoded);
  Check(decoded.width > 0 && decoded.height > 0);
  Check(decoded.width <= platform::kMaxPictureSide && decoded.height <= platform::kMaxPictureSide);
  Check(decoded.texels.size() == static_cast<std::size_t>(decoded.width) * decoded.height);
  if (decoded.texels.size() > kMaxRoundTripTexels) return 0;

  const auto png = platform::EncodePng(decoded.texels.data(), decoded.width, decoded.height);
  platform::DecodedPng again;
  Check(platform::DecodePng(png.data(), png.size(), again, reason));
  Check(again.width == decoded.width && again.height == decoded.height && again.texels == decoded.texels);
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned int seed) {
  // One mutation in four works on the raw image data; one in sixteen leaves
  // the checksums as the mutation left them, for libpng's CRC handling.
  if (seed % 4 == 0) {
    if (const std::size_t mutated = fuzz::MutateImageData(data, size, max_size, LLVMFuzzerMutate)) return mutated;
  }
  size = LLVMFuzzerMutate(data, size, max_size);
  if (seed % 16 != 1) fuzz::RepairChunkCrcs(data, size);
  return size;
}
