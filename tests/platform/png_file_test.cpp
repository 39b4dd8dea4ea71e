// Reading a PNG from a file chunk by chunk: a hostile file hundreds of
// megabytes long costs what its header allows, not its length. Each file is
// made sparse at test time and read in a fresh process whose address space
// may grow by 64 MiB at most; a source counting what it hands out shows how
// far the reader went.
#include "platform/png_file.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/png_codec.h"
#include "tests/support/address_space.h"
#include "tests/support/fresh_process.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kHugeBytes = 546'000'000;
constexpr rlim_t kMemoryHeadroom = rlim_t{64} << 20;

class CountingFile final : public platform::ByteSource {
 public:
  explicit CountingFile(const fs::path& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ~CountingFile() override {
    if (fd_ >= 0) ::close(fd_);
  }
  CountingFile(const CountingFile&) = delete;
  CountingFile& operator=(const CountingFile&) = delete;

  std::ptrdiff_t Read(std::uint8_t* out, std::size_t size) override {
    const ssize_t got = ::read(fd_, out, size);
    if (got > 0) handed_out += static_cast<std::uint64_t>(got);
    return got;
  }

  std::uint64_t handed_out = 0;

 private:
  int fd_;
};

void AppendBigEndian32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// A chunk's length and type, and its data and CRC when `data` is given.
void AppendChunk(std::vector<std::uint8_t>& png, const char* type, std::uint32_t length,
                 const std::vector<std::uint8_t>* data = nullptr) {
  AppendBigEndian32(png, length);
  const std::size_t type_at = png.size();
  png.insert(png.end(), type, type + 4);
  if (!data) return;
  png.insert(png.end(), data->begin(), data->end());
  AppendBigEndian32(png, static_cast<std::uint32_t>(crc32(0, png.data() + type_at, static_cast<uInt>(4 + length))));
}

// The signature and a header for an 8-bit RGBA picture of that size.
std::vector<std::uint8_t> SignatureAndHeader(std::uint32_t width, std::uint32_t height) {
  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<std::uint8_t> body;
  AppendBigEndian32(body, width);
  AppendBigEndian32(body, height);
  body.insert(body.end(), {8, 6, 0, 0, 0});
  AppendChunk(png, "IHDR", 13, &body);
  return png;
}

std::vector<std::uint8_t> SmallPicture() {
  std::vector<std::uint32_t> texels(40 * 30);
  for (std::size_t i = 0; i < texels.size(); ++i) texels[i] = static_cast<std::uint32_t>(i * 2654435761u);
  return platform::EncodePng(texels.data(), 40, 30);
}

void Write(const fs::path& path, const std::vector<std::uint8_t>& bytes, std::uint64_t length) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  fs::resize_file(path, length);  // the rest reads as zeros and takes no disk
}

// The cap on a picture's file holds what encoders really write at their
// worst: incompressible rows, deflated by zlib stored or with the fixed
// Huffman codes only, in image data chunks of the shortest length allowed,
// with the other chunks at their limit.
TEST(ReadPngTest, MaxPngBytesHoldsTheWorstAnEncoderWrites) {
  struct Shape {
    std::uint32_t width, height;
    unsigned bits;
    bool interlaced;
  };
  const Shape shapes[] = {
      {1, 1, 1, false}, {3, 5, 2, true}, {40, 30, 32, false}, {333, 77, 64, true}, {1024, 768, 24, false}};
  const int strategies[][2] = {{0, Z_DEFAULT_STRATEGY}, {9, Z_FIXED}};  // level, strategy
  for (const Shape& shape : shapes) {
    for (const auto& [level, strategy] : strategies) {
      SCOPED_TRACE(std::to_string(shape.width) + " x " + std::to_string(shape.height) + ", level " +
                   std::to_string(level));
      std::vector<std::uint8_t> rows(
          platform::FilteredImageBytes(shape.width, shape.height, shape.bits, shape.interlaced));
      std::uint32_t noise = 12345;
      for (std::uint8_t& b : rows) b = static_cast<std::uint8_t>((noise = noise * 1664525u + 1013904223u) >> 24);
      z_stream z{};
      ASSERT_EQ(deflateInit2(&z, level, Z_DEFLATED, 15, 9, strategy), Z_OK);
      std::vector<std::uint8_t> stream(deflateBound(&z, static_cast<uLong>(rows.size())) + rows.size() / 4 + 64);
      z.next_in = rows.data();
      z.avail_in = static_cast<uInt>(rows.size());
      z.next_out = stream.data();
      z.avail_out = static_cast<uInt>(stream.size());
      ASSERT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
      stream.resize(z.total_out);
      deflateEnd(&z);
      const std::uint64_t chunks =
          (stream.size() + platform::kShortestImageDataChunk - 1) / platform::kShortestImageDataChunk;
      const std::uint64_t file = 8 + 25 + stream.size() + 12 * chunks + platform::kMaxOtherChunksBytes + 12;
      EXPECT_LE(file, platform::MaxPngBytes(shape.width, shape.height, shape.bits, shape.interlaced));
    }
  }
}

struct HostileFile {
  const char* name;
  std::function<void(const fs::path&)> make;
  std::uint64_t most_read;     // bytes the reader may take from the file
  std::string reason_pattern;  // from reading, else from decoding; empty: the picture loads
};

TEST(ReadPngTest, HugeFilesCostWhatTheirHeaderAllows) {
  const std::vector<std::uint8_t> picture = SmallPicture();
  const std::vector<std::uint8_t> header = SignatureAndHeader(40, 30);
  const std::vector<std::uint8_t> largest = SignatureAndHeader(platform::kMaxPictureSide, platform::kMaxPictureSide);
  // clang-format off
  const HostileFile cases[] = {
      {"zeros", [](const fs::path& p) { Write(p, {}, kHugeBytes); }, 8, "not a PNG file"},
      {"a picture and junk after its end",
       [&](const fs::path& p) { Write(p, picture, picture.size() + 545'000'000); }, picture.size(), ""},
      {"the largest header and zeros",
       [&](const fs::path& p) { Write(p, largest, kHugeBytes); }, largest.size() + 8, "truncated PNG data"},
      {"a header and endless image data",
       [&](const fs::path& p) {
         // Image data chunks of the longest length any other chunk may have,
         // their data zeros; checksums are not what the reader looks at.
         constexpr std::uint32_t kLength = platform::kMaxChunkBytes;
         Write(p, header, kHugeBytes);
         std::fstream file(p, std::ios::binary | std::ios::in | std::ios::out);
         for (std::uint64_t at = header.size(); at + 8 <= kHugeBytes; at += 12 + std::uint64_t{kLength}) {
           std::vector<std::uint8_t> chunk;
           AppendChunk(chunk, "IDAT", kLength);
           file.seekp(static_cast<std::streamoff>(at));
           file.write(reinterpret_cast<const char*>(chunk.data()), static_cast<std::streamsize>(chunk.size()));
         }
       },
       platform::MaxPngBytes(40, 30, 32, false), "corrupt PNG data: more data than a 40 x 30 picture can need"},
  };
  // clang-format on
  const fs::path folder = fs::temp_directory_path() / ("kelvarion-png-file-test-" + std::to_string(getpid()));
  fs::create_directories(folder);
  for (const HostileFile& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path path = folder / "hostile.png";
    c.make(path);
    EXPECT_TRUE(testing_support::InFreshProcess([&] {
      testing_support::LimitAddressSpace(kMemoryHeadroom);
      CountingFile file(path);
      std::vector<std::uint8_t> bytes;
      std::string reason;
      platform::DecodedPng decoded;
      const bool read = platform::ReadPng(file, bytes, reason);
      EXPECT_LE(file.handed_out, c.most_read);
      EXPECT_EQ(bytes.size(), file.handed_out);
      if (read && platform::DecodePng(bytes.data(), bytes.size(), decoded, reason)) {
        EXPECT_EQ(c.reason_pattern, "") << "loaded";
        EXPECT_EQ(decoded.width, 40);
      } else {
        EXPECT_THAT(reason, ::testing::MatchesRegex(c.reason_pattern));
      }
    }));
    fs::remove(path);
  }
  fs::remove_all(folder);
}

}  // namespace
