// Pictures: PNG decoding of every colour type and bit depth, encoding, the
// built-in file registry, handles, and the one-line exit for a picture that
// cannot be loaded.
//
// Test pictures other than 8-bit RGBA are written here with zlib alone, so
// the decoder is checked against an encoder that shares no code with it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/png_codec.h"
#include "tests/support/address_space.h"

namespace {

namespace fs = std::filesystem;
using platform::PackArgb;

// ---- A minimal PNG writer --------------------------------------------------

enum ColourType { kGrey = 0, kRgb = 2, kPalette = 3, kGreyAlpha = 4, kRgba = 6 };

// Gives the number of samples stored per pixel for a colour type. A palette pixel is a single
// index sample, and any other value, kRgba included, falls to the default of 4.
int ChannelsOf(int colour_type) {
  switch (colour_type) {
    case kGrey:
    case kPalette:
      return 1;
    case kGreyAlpha:
      return 2;
    case kRgb:
      return 3;
    default:
      return 4;
  }
}

// A picture as the file stores it: samples at the file's bit depth.
struct StoredPicture {
  // Width is also the row stride used by Pixel, so pixels must hold exactly width * height
  // entries, in row-major order.
  int width = 0;
  int height = 0;
  int colour_type = kRgba;
  int depth = 8;
  bool interlaced = false;
  std::vector<std::vector<unsigned>> pixels;  // row by row; one sample per channel
  std::vector<std::uint8_t> palette;          // PLTE body: r, g, b per entry
  std::vector<std::uint8_t> transparency;     // tRNS body as stored

  // Indexes row-major as y * width + x, widened to size_t before the multiply. Nothing checks the
  // bounds, so x and y must lie inside the picture.
  const std::vector<unsigned>& Pixel(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Writes the most significant byte first, as PNG stores lengths and sizes: 13 becomes 00 00 00 0D.
void AppendBigEndian32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The length field counts only the body, while the CRC covers the four type bytes plus the body
// but not the length. The type must point to at least four chars, and no terminator is written.
void AppendChunk(std::vector<std::uint8_t>& png, const char* type, const std::vector<std::uint8_t>& body) {
  AppendBigEndian32(png, static_cast<std::uint32_t>(body.size()));
  // The offset is recorded before the type is inserted, because the CRC starts at the type bytes
  // and the vector may reallocate while growing.
  const std::size_t type_at = png.size();
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), body.begin(), body.end());
  const uLong crc = crc32(0, png.data() + type_at, static_cast<uInt>(4 + body.size()));
  AppendBigEndian32(png, static_cast<std::uint32_t>(crc));
}

// Builds the 13-byte IHDR body: width, height, depth and colour type, then compression and filter
// method both 0, then the interlace flag.
std::vector<std::uint8_t> HeaderBody(std::uint32_t width, std::uint32_t height, int depth, int colour_type,
                                     bool interlaced) {
  std::vector<std::uint8_t> body;
  AppendBigEndian32(body, width);
  AppendBigEndian32(body, height);
  body.insert(body.end(), {static_cast<std::uint8_t>(depth), static_cast<std::uint8_t>(colour_type), 0, 0,
                           static_cast<std::uint8_t>(interlaced ? 1 : 0)});
  return body;
}

std::vector<std::uint8_t> Signature() { return {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}; }

// Produces a zlib stream at level 9. compressBound sizes a buffer that always fits, and it is then
// trimmed to the real size. A failure is only a non-fatal expectation, so the buffer is still
// returned.
std::vector<std::uint8_t> Deflate(const std::vector<std::uint8_t>& raw) {
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> out(size);
  EXPECT_EQ(compress2(out.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 9), Z_OK);
  out.resize(size);
  return out;
}

// One scanline: filter byte 0, then the samples packed most significant bit
// first (sub-byte depths) or big-endian (16 bits).
void AppendScanline(const StoredPicture& p, int y, int x0, int dx, std::vector<std::uint8_t>& raw) {
  // Filter type 0 (none) lets the samples go into the stream unchanged, so no filter arithmetic is
  // shared with the decoder.
  raw.push_back(0);
  unsigned bits = 0;
  int filled = 0;
  // Stepping by dx from x0 keeps only this pass's columns. For a whole picture, x0 is 0 and dx is
  // 1.
  for (int x = x0; x < p.width; x += dx) {
    for (const unsigned sample : p.Pixel(x, y)) {
      if (p.depth == 16) {
        raw.push_back(static_cast<std::uint8_t>(sample >> 8));
        raw.push_back(static_cast<std::uint8_t>(sample));
        continue;
      }
      // Sub-byte samples are shifted in from the right. At depth 2, the samples 1, 2, 3, 0 give 1,
      // 6, 27 and then 108 (0x6C), which is pushed once filled reaches 8. At depth 8 each sample
      // fills a byte by itself.
      bits = (bits << p.depth) | sample;
      filled += p.depth;
      if (filled == 8) {
        raw.push_back(static_cast<std::uint8_t>(bits));
        bits = 0;
        filled = 0;
      }
    }
  }
  // A row that ends mid-byte has its leftover bits moved to the top with zero padding below. At
  // width 11 and depth 1, three bits remain and are shifted left by 5.
  if (filled > 0) raw.push_back(static_cast<std::uint8_t>(bits << (8 - filled)));
}

// Writes every pass's scanlines into one raw buffer, deflates it into a single IDAT, and emits the
// chunks in the order IHDR, PLTE, tRNS, IDAT, IEND. Empty palette or transparency vectors leave
// out their chunks.
std::vector<std::uint8_t> WritePng(const StoredPicture& p) {
  struct Pass {
    int x0, y0, dx, dy;
  };
  // Each pass gives its starting column and row, then its column and row steps.
  static constexpr Pass kAdam7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                    {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
  static constexpr Pass kWhole[] = {{0, 0, 1, 1}};
  std::vector<std::uint8_t> raw;
  for (const Pass& pass : p.interlaced ? std::span<const Pass>(kAdam7) : std::span<const Pass>(kWhole)) {
    if (pass.x0 >= p.width) continue;  // a pass with no columns has no scanlines at all
    // A pass whose first row lies below the picture gets no rows from this loop, so it adds
    // nothing.
    for (int y = pass.y0; y < p.height; y += pass.dy) AppendScanline(p, y, pass.x0, pass.dx, raw);
  }
  std::vector<std::uint8_t> png = Signature();
  AppendChunk(png, "IHDR", HeaderBody(p.width, p.height, p.depth, p.colour_type, p.interlaced));
  // PLTE comes before tRNS and both come before IDAT, the order PNG requires for these chunks.
  if (!p.palette.empty()) AppendChunk(png, "PLTE", p.palette);
  if (!p.transparency.empty()) AppendChunk(png, "tRNS", p.transparency);
  AppendChunk(png, "IDAT", Deflate(raw));
  AppendChunk(png, "IEND", {});
  return png;
}

// ---- What the decoder must make of a stored picture ------------------------

unsigned To8Bits(unsigned sample, int depth) {
  // 16-bit samples are scaled with rounding: 65535 gives 255, and 32768 gives 127.50… which rounds
  // to 128.
  if (depth == 16) return static_cast<unsigned>(std::lround(sample * 255.0 / 65535.0));
  // Lower depths scale exactly, because 255 is a multiple of each maximum level. At depth 2,
  // sample 2 gives 2 * 255 / 3 = 170. At depth 4, 15 gives 255. At depth 8 the value is unchanged.
  return sample * 255 / ((1u << depth) - 1);
}

// Whether a grey or RGB pixel equals the colour its tRNS chunk makes transparent.
bool IsTransparentKey(const StoredPicture& p, const std::vector<unsigned>& samples) {
  // Without a tRNS chunk, no grey or RGB pixel is keyed, so every such pixel stays opaque.
  if (p.transparency.empty()) return false;
  for (std::size_t c = 0; c < samples.size(); ++c) {
    // tRNS holds each channel's key as two big-endian bytes. The key is compared with the raw
    // stored sample, not with the 8-bit level, so a 16-bit key must match all 16 bits.
    const unsigned key = (unsigned{p.transparency[c * 2]} << 8) | p.transparency[c * 2 + 1];
    if (samples[c] != key) return false;
  }
  return true;
}

// Computes independently what DecodePng must produce for one pixel: ARGB with straight alpha,
// where the colour levels are never scaled by alpha.
std::uint32_t ExpectedTexel(const StoredPicture& p, int x, int y) {
  const std::vector<unsigned>& s = p.Pixel(x, y);
  auto level = [&](std::size_t c) { return To8Bits(s[c], p.depth); };
  switch (p.colour_type) {
    case kGrey:
      // Grey is copied to all three colour channels. Alpha is 0 only for the keyed grey value and
      // 255 otherwise.
      return PackArgb(IsTransparentKey(p, s) ? 0 : 255, level(0), level(0), level(0));
    case kGreyAlpha:
      return PackArgb(level(1), level(0), level(0), level(0));
    case kRgb:
      return PackArgb(IsTransparentKey(p, s) ? 0 : 255, level(0), level(1), level(2));
    case kRgba:
      return PackArgb(level(3), level(0), level(1), level(2));
    // Palette bytes are already 8-bit and are taken as they are. Indices past the end of tRNS are
    // opaque.
    default: {
      const unsigned i = s[0];
      const unsigned alpha = i < p.transparency.size() ? p.transparency[i] : 255;
      return PackArgb(alpha, p.palette[i * 3], p.palette[i * 3 + 1], p.palette[i * 3 + 2]);
    }
  }
}

// A picture whose samples cover the depth's range, with an odd size so rows
// end mid-byte and every interlace pass has pixels.
StoredPicture MakePicture(int colour_type, int depth, bool interlaced, bool with_transparency) {
  // At 11 x 9, a depth-1 row ends with 3 spare bits, and every Adam7 pass starts inside the
  // picture.
  StoredPicture p;
  p.width = 11;
  p.height = 9;
  p.colour_type = colour_type;
  p.depth = depth;
  p.interlaced = interlaced;
  // Palette pictures use at most 40 entries. At depth 8, indices run from 0 to 39 and only 40
  // palette entries are written; at depth 4 all 16 are used.
  const unsigned levels = colour_type == kPalette ? std::min(1u << depth, 40u) : 1u << depth;
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      std::vector<unsigned> samples;
      for (int c = 0; c < ChannelsOf(colour_type); ++c) {
        // Mixes position and channel so that neighbouring samples and channels differ. At x = 1, y
        // = 1, c = 0 the seed is 7 + 13 + 0 + 1 = 21.
        const unsigned seed = static_cast<unsigned>(x * 7 + y * 13 + c * 29 + x * y);
        // At 16 bits, a multiply-add masked to 16 bits spreads the values over the full range.
        // Other depths reduce mod levels: depth 2 has 4 levels, so seed 21 gives 1.
        samples.push_back(depth == 16 ? (seed * 2749u + 11u) & 0xffffu : seed % levels);
      }
      p.pixels.push_back(samples);
    }
  }
  if (colour_type == kPalette) {
    for (unsigned i = 0; i < levels; ++i) {
      // The byte casts wrap mod 256. At i = 39, red is 1443 mod 256 = 163 and blue is 1521 mod 256
      // = 241.
      p.palette.insert(p.palette.end(), {static_cast<std::uint8_t>(i * 37), static_cast<std::uint8_t>(255 - i * 5),
                                         static_cast<std::uint8_t>(i * i)});
    }
    if (with_transparency) {
      // Alpha is given for only half the entries, so higher indices test the opaque default. At
      // depth 4 the alphas are 0, 29, … 203 for indices 0 to 7.
      for (unsigned i = 0; i < levels / 2; ++i) p.transparency.push_back(static_cast<std::uint8_t>(i * 29));
    }
  } else if (with_transparency) {
    for (const unsigned sample : p.Pixel(1, 1)) {  // a colour that occurs becomes transparent
      // Each sample is stored as two big-endian bytes, the layout IsTransparentKey reads back.
      p.transparency.push_back(static_cast<std::uint8_t>(sample >> 8));
      p.transparency.push_back(static_cast<std::uint8_t>(sample));
    }
  }
  return p;
}

// One row of the format table. Its name becomes part of the generated test name.
struct Format {
  const char* name;
  int colour_type;
  int depth;
  bool transparency;
};

// Lets googletest print a Format by its name in failure messages instead of as raw bytes.
void PrintTo(const Format& format, std::ostream* os) { *os << format.name; }

// clang-format off
constexpr Format kFormats[] = {
    {"grey1", kGrey, 1, false},         {"grey2", kGrey, 2, false},          {"grey4", kGrey, 4, false},
    {"grey8", kGrey, 8, false},         {"grey16", kGrey, 16, false},        {"grey8_trns", kGrey, 8, true},
    {"grey16_trns", kGrey, 16, true},   {"rgb8", kRgb, 8, false},            {"rgb16", kRgb, 16, false},
    {"rgb8_trns", kRgb, 8, true},       {"palette1", kPalette, 1, false},    {"palette2", kPalette, 2, false},
    {"palette4", kPalette, 4, false},   {"palette8", kPalette, 8, false},    {"palette4_trns", kPalette, 4, true},
    {"palette8_trns", kPalette, 8, true}, {"grey_alpha8", kGreyAlpha, 8, false},
    {"grey_alpha16", kGreyAlpha, 16, false}, {"rgba8", kRgba, 8, false}, {"rgba16", kRgba, 16, false},
};
// clang-format on

class DecodeFormatTest : public ::testing::TestWithParam<std::tuple<Format, bool>> {};

// For one format and interlace setting, writes the picture with zlib, decodes it, and compares
// every texel against ExpectedTexel.
TEST_P(DecodeFormatTest, BecomesStraightAlphaArgb) {
  const auto [format, interlaced] = GetParam();
  const StoredPicture stored = MakePicture(format.colour_type, format.depth, interlaced, format.transparency);
  const std::vector<std::uint8_t> png = WritePng(stored);

  platform::DecodedPng decoded;
  std::string reason;
  // The decoder's reason is printed only when decoding fails.
  ASSERT_TRUE(platform::DecodePng(png.data(), png.size(), decoded, reason)) << reason;
  ASSERT_EQ(decoded.width, stored.width);
  ASSERT_EQ(decoded.height, stored.height);
  for (int y = 0; y < stored.height; ++y) {
    for (int x = 0; x < stored.width; ++x) {
      // Decoded texels are row-major with the picture's width as stride. ASSERT stops at the first
      // wrong texel and reports its coordinates.
      ASSERT_EQ(decoded.texels[static_cast<std::size_t>(y) * stored.width + x], ExpectedTexel(stored, x, y))
          << "texel (" << x << ", " << y << ")";
    }
  }
}

// Combines the 20 formats with interlace off and on, giving 40 tests named like grey1 and
// grey1_interlaced.
INSTANTIATE_TEST_SUITE_P(AllColourTypes, DecodeFormatTest,
                         ::testing::Combine(::testing::ValuesIn(kFormats), ::testing::Bool()), [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_interlaced" : "");
                         });

// ---- Encoding --------------------------------------------------------------

std::vector<std::uint32_t> RandomTexels(int count, unsigned seed) {
  // A fixed seed gives the same texels on every run. The full 32-bit values also vary alpha,
  // including texels with alpha 0 and any colour.
  std::mt19937 random(seed);
  std::vector<std::uint32_t> texels(static_cast<std::size_t>(count));
  for (auto& t : texels) t = random();
  return texels;
}

TEST(EncodePngTest, WritesNonInterlacedRgba8ThatDecodesToTheSameTexels) {
  const std::vector<std::uint32_t> texels = RandomTexels(13 * 7, 1);
  const std::vector<std::uint8_t> png = platform::EncodePng(texels.data(), 13, 7);
  // 33 bytes covers the 8-byte signature plus the 25-byte IHDR chunk. The IHDR body starts at
  // offset 16, so depth is at 24, colour type at 25, and interlace at 28.
  ASSERT_GT(png.size(), 33u);
  EXPECT_EQ(png[24], 8) << "bit depth";
  EXPECT_EQ(png[25], kRgba) << "colour type";
  EXPECT_EQ(png[28], 0) << "interlace method";

  platform::DecodedPng decoded;
  std::string reason;
  ASSERT_TRUE(platform::DecodePng(png.data(), png.size(), decoded, reason)) << reason;
  EXPECT_EQ(decoded.width, 13);
  EXPECT_EQ(decoded.height, 7);
  // Exact equality, so the round trip must keep the colour of fully transparent texels too.
  EXPECT_EQ(decoded.texels, texels);
}

// ---- Data the decoder refuses ----------------------------------------------

std::vector<std::uint8_t> SmallRgbaPng() {
  const std::vector<std::uint32_t> texels = RandomTexels(40 * 30, 2);
  return platform::EncodePng(texels.data(), 40, 30);
}

// A valid header claiming a huge picture, followed by a little image data.
std::vector<std::uint8_t> ClaimsSize(std::uint32_t width, std::uint32_t height) {
  // The header is valid, but only 4096 zero bytes follow as image data.
  std::vector<std::uint8_t> png = Signature();
  AppendChunk(png, "IHDR", HeaderBody(width, height, 8, kRgba, false));
  AppendChunk(png, "IDAT", Deflate(std::vector<std::uint8_t>(4096)));
  AppendChunk(png, "IEND", {});
  return png;
}

// Takes its argument by value, so the caller's vector is left whole.
std::vector<std::uint8_t> FirstBytes(std::vector<std::uint8_t> bytes, std::size_t count) {
  bytes.resize(count);
  return bytes;
}

std::vector<std::uint8_t> WithImageDataCrcBroken() {
  std::vector<std::uint8_t> png = SmallRgbaPng();
  // IEND with an empty body is 12 bytes (length, type, CRC), so the byte just before it is the
  // last byte of IDAT's CRC.
  png[png.size() - 12 - 1] ^= 0x5a;  // the last byte of IDAT's CRC, just before IEND
  return png;
}

std::vector<std::uint8_t> WithGarbledImageData() {
  std::vector<std::uint8_t> png = Signature();
  AppendChunk(png, "IHDR", HeaderBody(4, 4, 8, kRgba, false));
  // These bytes are given directly rather than made by Deflate. AppendChunk still gives them a
  // correct CRC, so the refusal has to come from the image data and not from the checksum.
  AppendChunk(png, "IDAT", {0xde, 0xad, 0xbe, 0xef, 0x01, 0x02, 0x03});
  AppendChunk(png, "IEND", {});
  return png;
}

// Copies the string's characters without any terminator.
std::vector<std::uint8_t> Text(const std::string& text) { return {text.begin(), text.end()}; }

// A 1 x 1 picture's header followed by a chunk that claims `length` bytes
// of which only a few follow: the file is tiny, the claim is not.
std::vector<std::uint8_t> ClaimsChunk(const char* type, std::uint32_t length) {
  std::vector<std::uint8_t> png = Signature();
  AppendChunk(png, "IHDR", HeaderBody(1, 1, 8, kRgba, false));
  // The claimed length is written, but no body of that size, no CRC and no IEND follow. The
  // decoder can only refuse from the length field.
  AppendBigEndian32(png, length);
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), {'k', 0, 'v', 0, 0, 0, 0});
  return png;
}

// A valid small picture with an intact ancillary chunk of `length` bytes.
std::vector<std::uint8_t> WithIntactChunk(const char* type, std::size_t length) {
  // The extra chunk sits between IHDR and IDAT with a correct CRC. The five IDAT bytes are one
  // row: filter 0 and one RGBA pixel.
  std::vector<std::uint8_t> png = Signature();
  AppendChunk(png, "IHDR", HeaderBody(1, 1, 8, kRgba, false));
  AppendChunk(png, type, std::vector<std::uint8_t>(length, 'x'));
  AppendChunk(png, "IDAT", Deflate({0, 1, 2, 3, 4}));
  AppendChunk(png, "IEND", {});
  return png;
}

// The best-compressed picture there is of a size: every byte zero, one
// image data chunk.
std::vector<std::uint8_t> AllZero(std::uint32_t width, std::uint32_t height) {
  std::vector<std::uint8_t> png = Signature();
  AppendChunk(png, "IHDR", HeaderBody(width, height, 8, kRgba, false));
  // Each row is one filter byte plus 4 bytes per pixel. 2048 x 2048 gives 2048 * 8193 = 16,779,264
  // bytes, and size_t keeps the product from overflowing at large sides.
  AppendChunk(png, "IDAT", Deflate(std::vector<std::uint8_t>(std::size_t{height} * (1 + std::size_t{width} * 4))));
  AppendChunk(png, "IEND", {});
  return png;
}

struct RefusedCase {
  const char* name;
  std::vector<std::uint8_t> data;
  // Matched against the whole reason, so a pattern with no wildcard demands the exact text.
  std::string reason_pattern;  // a regular expression for the whole reason
};

// The patterns fix the limits: one past kMaxPictureSide shows as 8193, and kMaxChunkBytes + 1
// shows as 4194305 bytes. 8192 x 8192 passes the size check and then fails as truncated.
TEST(DecodePngTest, RefusesBadDataWithAShortReason) {
  const std::vector<std::uint8_t> good = SmallRgbaPng();
  // clang-format off
  const RefusedCase cases[] = {
      {"empty", {}, "not a PNG file"},
      {"text", Text("GIF89a this is something else entirely"), "not a PNG file"},
      {"half a signature", FirstBytes(good, 5), "truncated PNG data"},
      {"signature only", FirstBytes(good, 8), "truncated PNG data"},
      {"cut in the header", FirstBytes(good, 20), "truncated PNG data"},
      {"cut in the image data", FirstBytes(good, good.size() / 2), "truncated PNG data"},
      {"broken checksum", WithImageDataCrcBroken(), "corrupt PNG data: .+"},
      {"garbled image data", WithGarbledImageData(), "corrupt PNG data: .+"},
      {"huge", ClaimsSize(100000, 100000), "picture too large \\(100000 x 100000\\)"},
      {"one too wide", ClaimsSize(platform::kMaxPictureSide + 1, 1), "picture too large \\(8193 x 1\\)"},
      {"one too high", ClaimsSize(1, platform::kMaxPictureSide + 1), "picture too large \\(1 x 8193\\)"},
      {"largest size, too little data", ClaimsSize(8192, 8192), "truncated PNG data"},
      {"text claims 2 GiB", ClaimsChunk("tEXt", 0x7fffffff), "corrupt PNG data: tEXt chunk of 2147483647 bytes"},
      {"intl text claims 2 GiB", ClaimsChunk("iTXt", 0x7fffffff), "corrupt PNG data: iTXt chunk of 2147483647 bytes"},
      {"packed text claims 2 GiB", ClaimsChunk("zTXt", 0x7fffffff), "corrupt PNG data: zTXt chunk of .+"},
      {"palette list claims 2 GiB", ClaimsChunk("sPLT", 0x7fffffff), "corrupt PNG data: sPLT chunk of .+"},
      {"calibration claims 2 GiB", ClaimsChunk("pCAL", 0x7fffffff), "corrupt PNG data: pCAL chunk of .+"},
      {"unnamed chunk claims 4 GiB", ClaimsChunk("\x01\x02\x03\x04", 0xffffffff),
       "corrupt PNG data: a chunk of 4294967295 bytes"},
      {"intact text over the limit", WithIntactChunk("tEXt", platform::kMaxChunkBytes + 1),
       "corrupt PNG data: tEXt chunk of 4194305 bytes"},
  };
  // clang-format on
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    platform::DecodedPng decoded;
    std::string reason;
    // Every case must return false, give a reason matching the whole pattern, and leave
    // decoded.texels empty.
    EXPECT_FALSE(platform::DecodePng(c.data.data(), c.data.size(), decoded, reason));
    EXPECT_THAT(reason, ::testing::MatchesRegex(c.reason_pattern));
    EXPECT_TRUE(decoded.texels.empty());
  }
}

// At the limits that keep hostile files cheap, real pictures still pass.
TEST(DecodePngTest, AcceptsWhatTheLimitsAllow) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> png;
  };
  // Image data alone may be longer than any other chunk.
  std::vector<std::uint8_t> noise(std::size_t{1100} * (1 + 1100 * 4));
  // Random bytes barely compress, so the deflated IDAT stays larger than kMaxChunkBytes. The raw
  // data is 1100 * 4401 = 4,841,100 bytes.
  std::mt19937 random(7);
  for (std::uint8_t& b : noise) b = static_cast<std::uint8_t>(random());
  // The first byte of each row is its filter type. Setting it to 0 keeps a random byte from naming
  // a filter PNG does not have.
  for (std::size_t row = 0; row < 1100; ++row) noise[row * (1 + 1100 * 4)] = 0;  // filter: none
  std::vector<std::uint8_t> long_image_data = Signature();
  AppendChunk(long_image_data, "IHDR", HeaderBody(1100, 1100, 8, kRgba, false));
  AppendChunk(long_image_data, "IDAT", Deflate(noise));
  AppendChunk(long_image_data, "IEND", {});
  // Checks the premise: the whole file, nearly all of it this one IDAT, is longer than
  // kMaxChunkBytes.
  ASSERT_GT(long_image_data.size(), platform::kMaxChunkBytes);

  // Two chunks exactly at kMaxChunkBytes, an IDAT that inflates to about 16 MiB from a few
  // kilobytes, and one IDAT above the chunk limit must all decode.
  const Case cases[] = {
      {"text at the limit", WithIntactChunk("tEXt", platform::kMaxChunkBytes)},
      {"unknown chunk at the limit", WithIntactChunk("prVt", platform::kMaxChunkBytes)},
      {"best compression there is", AllZero(2048, 2048)},
      {"one image data chunk past the limit", long_image_data},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::DecodedPng decoded;
    std::string reason;
    EXPECT_TRUE(platform::DecodePng(c.png.data(), c.png.size(), decoded, reason)) << reason;
  }
}

TEST(DecodePngTest, AcceptsTheLargestSideAllowed) {
  const int side = platform::kMaxPictureSide;
  // A single row at the largest side, one colour throughout, so a side of exactly kMaxPictureSide
  // must pass.
  const std::vector<std::uint32_t> row(static_cast<std::size_t>(side), PackArgb(255, 1, 2, 3));
  const std::vector<std::uint8_t> png = platform::EncodePng(row.data(), side, 1);
  platform::DecodedPng decoded;
  std::string reason;
  ASSERT_TRUE(platform::DecodePng(png.data(), png.size(), decoded, reason)) << reason;
  EXPECT_EQ(decoded.width, side);
  EXPECT_EQ(decoded.texels, row);
}

// ---- LoadImage and IncbinAdd -----------------------------------------------

std::string RegexEscaped(const std::string& text) {
  // Puts a backslash before each regular-expression metacharacter so a path matches literally:
  // a.png becomes a\.png.
  std::string out;
  for (const char c : text) {
    if (std::string_view(".[]()*+?{}|^$\\").find(c) != std::string_view::npos) out += '\\';
    out += c;
  }
  return out;
}

// The one line a failed load must leave, and nothing else.
std::string FailureLine(const std::string& shown_path, const std::string& reason_pattern) {
  // The anchors and the final newline require that stderr holds exactly this one line and nothing
  // else.
  return "^kelvarion: cannot load picture \"" + RegexEscaped(shown_path) + "\": " + reason_pattern + "\n$";
}

// Keeps the process's address space near its present size, so a decoder
// that allocated for a forged picture size would fail instead of passing.
void LimitAddressSpace(rlim_t headroom = rlim_t{256} << 20) { testing_support::LimitAddressSpace(headroom); }

class LoadImageTest : public ::testing::Test {
 protected:
  // Each test gets the headless backend, an open display, and its own folder. The process id and
  // the static counter keep folders apart between processes and between tests in one process.
  void SetUp() override {
    platform::headless::Install();
    platform::Graphics(1024, 768, 0, 60, 0);
    static int counter = 0;
    folder = fs::temp_directory_path() /
             ("kelvarion-image-test-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
    fs::create_directories(folder / "bilder");
  }
  void TearDown() override {
    fs::remove_all(folder);
    platform::GCCollect();
  }

  // Writes relative to the test's folder and returns the full path. Only bilder is created
  // beforehand, so a path into any other folder is not written. The temporary stream is closed at
  // the end of the statement.
  std::string Write(const std::string& relative, const std::vector<std::uint8_t>& bytes) {
    const fs::path path = folder / relative;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path.string();
  }

  // Encodes width * height texels and registers the PNG bytes under name. texels must hold that
  // many entries.
  void Register(const std::string& name, const std::vector<std::uint32_t>& texels, int width, int height) {
    const std::vector<std::uint8_t> png = platform::EncodePng(texels.data(), width, height);
    platform::IncbinAdd(name, png.data(), png.size());
  }

  fs::path folder;
};

TEST_F(LoadImageTest, LoadsAPngRelativeToTheWorkingDirectory) {
  const std::vector<std::uint32_t> texels = RandomTexels(5 * 3, 3);
  Write("bilder/gegner.png", platform::EncodePng(texels.data(), 5, 3));
  // The working directory is restored right after the load, before any assertion could end the
  // test early and leave it changed.
  const fs::path before = fs::current_path();
  fs::current_path(folder);
  const platform::Image image = platform::LoadImage("bilder/gegner.png");
  fs::current_path(before);

  ASSERT_TRUE(image);
  // source keeps the path exactly as it was passed in, still relative.
  EXPECT_EQ(image->source, "bilder/gegner.png");
  EXPECT_EQ(image->width, 5);
  EXPECT_EQ(image->height, 3);
  EXPECT_EQ(image->texels, texels);
  EXPECT_EQ(image->handle_x, 0.0f);
  EXPECT_EQ(image->handle_y, 0.0f);
}

TEST_F(LoadImageTest, IncbinFirstRegistrationWinsAndNamesAreCaseSensitive) {
  const std::vector<std::uint32_t> red(4, PackArgb(255, 255, 0, 0));
  const std::vector<std::uint32_t> blue(9, PackArgb(255, 0, 0, 255));
  const std::vector<std::uint32_t> green(1, PackArgb(255, 0, 255, 0));
  // The second registration under the same name is ignored. "Ball" differs only in case and is
  // kept as a separate entry.
  Register("bilder/ball.png", red, 2, 2);
  Register("bilder/ball.png", blue, 3, 3);
  Register("bilder/Ball.png", green, 1, 1);

  const platform::Image first = platform::LoadImage("incbin::bilder/ball.png");
  EXPECT_EQ(first->texels, red);
  EXPECT_EQ(first->source, "incbin::bilder/ball.png");
  EXPECT_EQ(platform::LoadImage("incbin::bilder/Ball.png")->texels, green);
}

TEST_F(LoadImageTest, IncbinKeepsItsOwnCopyOfTheData) {
  const std::vector<std::uint32_t> texels = RandomTexels(6, 4);
  std::vector<std::uint8_t> png = platform::EncodePng(texels.data(), 3, 2);
  platform::IncbinAdd("bilder/spieler.png", png.data(), png.size());
  // The caller's buffer is wiped after registering, so a correct load proves the registry read its
  // own bytes.
  std::fill(png.begin(), png.end(), 0);
  EXPECT_EQ(platform::LoadImage("incbin::bilder/spieler.png")->texels, texels);
}

TEST_F(LoadImageTest, AutoMidHandleAppliesToPicturesLoadedAfterIt) {
  Register("odd.png", RandomTexels(5 * 3, 5), 5, 3);
  const platform::Image before = platform::LoadImage("incbin::odd.png");
  // With AutoMidHandle on, the handle is half the size as a float: 5 / 2 = 2.5 and 3 / 2 = 1.5.
  // Images loaded before or after keep 0.
  platform::AutoMidHandle(1);
  const platform::Image centred = platform::LoadImage("incbin::odd.png");
  platform::AutoMidHandle(0);
  const platform::Image after = platform::LoadImage("incbin::odd.png");

  EXPECT_EQ(before->handle_x, 0.0f);
  EXPECT_EQ(before->handle_y, 0.0f);
  EXPECT_EQ(centred->handle_x, 2.5f);
  EXPECT_EQ(centred->handle_y, 1.5f);
  EXPECT_EQ(after->handle_x, 0.0f);
  EXPECT_EQ(after->handle_y, 0.0f);
}

TEST_F(LoadImageTest, EachLoadIsItsOwnCopy) {
  const std::vector<std::uint32_t> texels = RandomTexels(4, 6);
  Register("copy.png", texels, 2, 2);
  const platform::Image a = platform::LoadImage("incbin::copy.png");
  const platform::Image b = platform::LoadImage("incbin::copy.png");
  // Two loads of the same name give distinct objects. Changing one's texels or handle leaves the
  // other as decoded.
  ASSERT_NE(a.get(), b.get());
  a->texels[0] = 0;
  a->handle_x = 7;
  EXPECT_EQ(b->texels, texels);
  EXPECT_EQ(b->handle_x, 0.0f);
}

struct LoadFailure {
  const char* name;
  std::string path;        // as given to LoadImage; under the test's folder unless it starts with incbin::
  std::string shown_path;  // as the message must show it, when it differs from `path`
  std::vector<std::uint8_t> contents;
  bool create = true;  // write `contents` to `path` first
  std::string reason_pattern;
};

using LoadImageDeathTest = LoadImageTest;

// Each case runs LoadImage in a child process under a limited address space, and expects exit
// status 1 with exactly one line on stderr.
TEST_F(LoadImageDeathTest, PictureThatCannotBeLoadedEndsTheProgramWithOneLine) {
  const std::vector<std::uint8_t> good = SmallRgbaPng();
  // Registered as Extra with a capital E, so the lookup of incbin::bilder/extra.png must fail on
  // case alone.
  std::vector<std::uint8_t> wrong_case = good;
  platform::IncbinAdd("bilder/Extra.png", wrong_case.data(), wrong_case.size());
  // A directory named like a picture, for the "is a directory" case.
  fs::create_directories(folder / "bilder/folder.png");

  // clang-format off
  const LoadFailure cases[] = {
      {"missing file", "bilder/gegner.png", "", {}, false, "no such file"},
      {"missing folder", "nirgends/gegner.png", "", {}, false, "no such file"},
      {"a folder", "bilder/folder.png", "", {}, false, "is a directory"},
      {"not a PNG", "bilder/bg.png", "", Text("<html>not a picture</html>"), true, "not a PNG file"},
      {"empty file", "bilder/leer.png", "", {}, true, "not a PNG file"},
      {"truncated", "bilder/bullet.png", "", FirstBytes(good, good.size() / 2), true, "truncated PNG data"},
      {"corrupt", "bilder/extra.png", "", WithImageDataCrcBroken(), true, "corrupt PNG data: [^\n]+"},
      {"far too large", "bilder/spieler.png", "", ClaimsSize(100000, 100000), true,
       "picture too large \\(100000 x 100000\\)"},
      {"just too large", "bilder/gross.png", "", ClaimsSize(8193, 8193), true, "picture too large \\(8193 x 8193\\)"},
      {"largest size in a few bytes", "bilder/riesig.png", "", ClaimsSize(8192, 8192), true, "truncated PNG data"},
      {"text claiming 2 GiB", "bilder/text.png", "", ClaimsChunk("tEXt", 0x7fffffff), true,
       "corrupt PNG data: tEXt chunk of 2147483647 bytes"},
      {"line break in the name", "bilder/a\nb.png", "bilder/a\\x0ab.png", {}, false, "no such file"},
      {"unregistered built-in", "incbin::bilder/ball.png", "", {}, false, "no built-in file of that name"},
      {"built-in in another case", "incbin::bilder/extra.png", "", {}, false, "no built-in file of that name"},
  };
  // clang-format on
  // Longer than any picture could need: refused from its size, unread (the
  // file is sparse, so it costs no disk).
  const fs::path too_long = folder / "bilder/lang.png";
  // An empty file is extended to one byte over kMaxPngFileBytes. The reason must give that byte
  // count.
  std::ofstream(too_long).close();
  fs::resize_file(too_long, platform::kMaxPngFileBytes + 1);
  EXPECT_EXIT(
      {
        LimitAddressSpace();
        platform::LoadImage(too_long.string());
      },
      ::testing::ExitedWithCode(1),
      FailureLine(too_long.string(),
                  "file too large \\(" + std::to_string(platform::kMaxPngFileBytes + 1) + " bytes\\)"));

  for (const LoadFailure& c : cases) {
    SCOPED_TRACE(c.name);
    // Cases whose file must be missing skip the write, and built-in names never touch disk.
    if (c.create) Write(c.path, c.contents);
    const bool built_in = c.path.starts_with("incbin::");
    // Built-in names go through unchanged. File paths become absolute under the test's folder, so
    // the working directory does not matter.
    const std::string path = built_in ? c.path : (folder / c.path).string();
    // The newline case shows its name with the line break written as \x0a. RegexEscaped then
    // escapes that backslash.
    const std::string shown = c.shown_path.empty() ? path : (folder / c.shown_path).string();
    EXPECT_EXIT(
        {
          LimitAddressSpace();
          platform::LoadImage(path);
        },
        ::testing::ExitedWithCode(1), FailureLine(shown, c.reason_pattern));
  }
}

// Files of hundreds of megabytes that no picture needs: read no further
// than they can make a picture, in 64 MiB of address space. Zeros end at
// the signature; a picture followed by junk loads, the junk unread. Both are
// sparse, so they cost no disk.
TEST_F(LoadImageDeathTest, HugeFilesAreReadOnlyAsFarAsAPictureGoes) {
  const std::vector<std::uint8_t> good = SmallRgbaPng();
  struct Case {
    const char* name;
    std::vector<std::uint8_t> start;
    std::uint64_t length;
    const char* reason_pattern;  // nullptr: the picture loads
  };
  // The zeros file is 546,000,000 bytes and must be refused at the signature. The second file is a
  // 40 x 30 picture followed by 545,000,000 zero bytes, and it must load.
  const Case cases[] = {
      {"zeros", {}, 546'000'000, "not a PNG file"},
      {"a picture and junk", good, good.size() + 545'000'000, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Write("bilder/gross.png", c.start);
    // resize_file extends the file with zeros without writing them.
    fs::resize_file(path, c.length);
    if (c.reason_pattern) {
      EXPECT_EXIT(
          {
            LimitAddressSpace(rlim_t{64} << 20);
            platform::LoadImage(path);
          },
          ::testing::ExitedWithCode(1), FailureLine(path, c.reason_pattern));
    } else {
      EXPECT_EXIT(
          {
            LimitAddressSpace(rlim_t{64} << 20);
            const platform::Image image = platform::LoadImage(path);
            std::exit(image->width == 40 && image->height == 30 ? 0 : 2);
          },
          ::testing::ExitedWithCode(0), "");
    }
  }
}

// A picture that fits no memory left: one line and status 1, like any other
// failure. The address space is limited so that the texels cannot be had.
// Sanitizers report a failed allocation themselves, so there it cannot be
// provoked this way.
TEST_F(LoadImageDeathTest, RunningOutOfMemoryEndsTheProgramWithOneLine) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer ends the program on a failed allocation";
#else
  // The compressed file is small, but decoding needs 8192 * 8192 texels of 4 bytes, 268,435,456
  // bytes in all.
  const std::string path = Write("bilder/gross.png", AllZero(platform::kMaxPictureSide, platform::kMaxPictureSide));
  EXPECT_EXIT(
      {
        LimitAddressSpace(rlim_t{128} << 20);  // half the picture's texels
        platform::LoadImage(path);
      },
      ::testing::ExitedWithCode(1), FailureLine(path, "out of memory"));
#endif
}

// The line goes to a pipe nobody reads any more: the status is still 1, not
// death by SIGPIPE.
TEST_F(LoadImageDeathTest, ClosedStderrStillEndsWithStatusOne) {
  // Nothing is written to this path, so the load fails as a missing file.
  const std::string path = (folder / "bilder/fehlt.png").string();
  // The child closes the pipe's read end and points stderr at the write end, so writing the
  // failure line meets a pipe with no reader. The expected output is empty because stderr no
  // longer reaches the test.
  EXPECT_EXIT(
      {
        int ends[2];
        if (pipe(ends) != 0) std::abort();
        close(ends[0]);
        dup2(ends[1], STDERR_FILENO);
        platform::LoadImage(path);
      },
      ::testing::ExitedWithCode(1), "");
}

}  // namespace
