// PNG decoding and encoding through libpng, the one file that sees it.
//
// libpng reports errors by longjmp. Every function that calls setjmp below
// holds only plain C data, and every buffer libpng writes into is owned by a
// caller outside the jump, so a failed read or write unwinds nothing and
// leaks nothing. Does no colour management: gamma and colour-space chunks are
// ignored, samples are taken as they are stored.
//
// Hostile files: the picture's size is checked against the data before any
// texel memory is allocated, no chunk but image data may claim more than
// kMaxChunkBytes, and every chunk that does not make the picture is skipped
// unread, so nothing costs more than the picture's texels and libpng's small
// working buffers.
#include "platform/png_codec.h"

#include <png.h>

#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/image.h"
#include "platform/prefault.h"

namespace platform {
namespace {

constexpr std::size_t kSignatureSize = 8;

// Ancillary chunks libpng would keep at once; we keep none (see ReadHeader).
constexpr png_uint_32 kMaxCachedChunks = 32;

// Deflate turns one byte into at most 1032: two one-bit codes for a
// 258-byte match.
constexpr std::uint64_t kMaxDeflateRatio = 1032;

// ---- Reading --------------------------------------------------------------

// Everything the read callbacks need; plain data only (see the file comment).
struct ReadContext {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t position;
  bool ran_out;        // a read went past the end of the data
  bool out_of_memory;  // an allocation of libpng's failed
  char message[160];   // libpng's error message
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
  auto* context = static_cast<ReadContext*>(png_get_io_ptr(png));
  if (length > context->size - context->position) {
    context->ran_out = true;
    png_error(png, "unexpected end of data");
  }
  std::memcpy(out, context->data + context->position, length);
  context->position += length;
}

void StoreErrorAndJump(png_structp png, png_const_charp message) {
  auto* context = static_cast<ReadContext*>(png_get_error_ptr(png));
  std::snprintf(context->message, sizeof context->message, "%s", message);
  png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

// libpng's allocations, so that running out of memory is told apart from corrupt data.
png_voidp Allocate(png_structp png, png_alloc_size_t size) {
  void* memory = std::malloc(size);
  if (!memory) static_cast<ReadContext*>(png_get_mem_ptr(png))->out_of_memory = true;
  return memory;
}

void Release(png_structp, png_voidp memory) { std::free(memory); }

// Reads the header and sets up the conversion to 8-bit RGBA texels in
// memory as TImage keeps them. The picture's size has already been checked
// against kMaxPictureSide; the user limits repeat that check inside libpng.
bool ReadHeader(png_structp png, png_infop info, ReadContext* context, png_uint_32* width, png_uint_32* height) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
  png_set_chunk_malloc_max(png, kMaxChunkBytes);
  png_set_chunk_cache_max(png, kMaxCachedChunks);
  // Only IHDR, PLTE, tRNS, IDAT and IEND are read; every other chunk is
  // skipped without being parsed, decompressed or kept.
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  png_read_info(png, info);
  *width = png_get_image_width(png, info);
  *height = png_get_image_height(png, info);

  const png_byte colour_type = png_get_color_type(png, info);
  if (colour_type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colour_type == PNG_COLOR_TYPE_GRAY) png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  png_set_scale_16(png);  // rounds to nearest, where stripping would truncate
  if (colour_type == PNG_COLOR_TYPE_GRAY || colour_type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);  // no-op when alpha is already there
  // Samples in the byte order of a 0xAARRGGBB word.
  if constexpr (std::endian::native == std::endian::little) {
    png_set_bgr(png);
  } else {
    png_set_swap_alpha(png);
  }
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) == std::size_t{*width} * 4) return true;
  std::snprintf(context->message, sizeof context->message, "rows do not convert to RGBA");
  return false;
}

bool ReadRows(png_structp png, png_bytepp rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_image(png, rows);
  return true;
}

// Owns libpng's read structures for the length of one decode.
class ReadStructs {
 public:
  explicit ReadStructs(ReadContext& context) {
    png_ = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, &context, StoreErrorAndJump, IgnoreWarning, &context,
                                    Allocate, Release);
    if (png_) info_ = png_create_info_struct(png_);
    if (info_) png_set_read_fn(png_, &context, ReadFromMemory);
  }
  ~ReadStructs() { png_destroy_read_struct(&png_, &info_, nullptr); }
  ReadStructs(const ReadStructs&) = delete;
  ReadStructs& operator=(const ReadStructs&) = delete;

  bool ready() const { return info_ != nullptr; }
  png_structp png() const { return png_; }
  png_infop info() const { return info_; }

 private:
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
};

std::string TooLarge(std::uint32_t width, std::uint32_t height) {
  return "picture too large (" + std::to_string(width) + " x " + std::to_string(height) + ")";
}

// The size from the header chunk, which must come first; read here so a
// forged size is refused before libpng or we allocate anything for it.
bool HeaderSizeAcceptable(const std::uint8_t* bytes, std::size_t size, std::string& reason) {
  constexpr std::size_t kSizeEnd = kSignatureSize + 16;  // length, type, width, height
  if (size < kSizeEnd || std::memcmp(bytes + kSignatureSize + 4, "IHDR", 4) != 0) return true;
  const PngHeader header = ParsePngHeader(bytes + kSignatureSize + 8, size - (kSignatureSize + 8));
  if (header.width <= kMaxPictureSide && header.height <= kMaxPictureSide) return true;
  reason = TooLarge(header.width, header.height);
  return false;
}

// Whether `size` bytes can hold the picture the header claims: its image
// data takes at least a filter byte and the packed samples of every row, and
// no data compresses better than deflate's best. Refusing here keeps a tiny
// file that claims a huge picture from costing the huge picture's texels.
bool DataCanHoldPicture(const std::uint8_t* bytes, std::size_t size) {
  constexpr std::size_t kHeaderEnd = kSignatureSize + 8 + kHeaderDataSize;  // length, type, IHDR data
  // Anything else wrong with the header is libpng's to report.
  if (size < kHeaderEnd || std::memcmp(bytes + kSignatureSize + 4, "IHDR", 4) != 0) return true;
  const PngHeader header = ParsePngHeader(bytes + kSignatureSize + 8);
  if (header.width > kMaxPictureSide || header.height > kMaxPictureSide) return true;
  const std::uint64_t fewest =
      std::uint64_t{header.height} * (1 + std::uint64_t{header.width} * header.BitsPerPixel() / 8);
  return fewest <= std::uint64_t{size} * kMaxDeflateRatio;
}

// Whether every chunk before the end, image data aside, is within
// kMaxChunkBytes; libpng would skip a longer ancillary chunk or read it whole.
bool ChunksWithinLimit(const std::uint8_t* bytes, std::size_t size, std::string& reason) {
  for (std::uint64_t at = kSignatureSize; at + 8 <= size;) {
    const std::uint32_t length = BigEndian32(bytes + at);
    const char* type = reinterpret_cast<const char*>(bytes + at + 4);
    if (std::memcmp(type, "IEND", 4) == 0) break;
    if (length > kMaxChunkBytes && std::memcmp(type, "IDAT", 4) != 0) {
      const bool named = ChunkTypeValid(bytes + at + 4);
      reason = "corrupt PNG data: " + (named ? std::string(type, 4) : std::string("a")) + " chunk of " +
               std::to_string(length) + " bytes";
      return false;
    }
    at += std::uint64_t{12} + length;
  }
  return true;
}

std::string ReasonFrom(const ReadContext& context) {
  if (context.out_of_memory) return "out of memory";
  if (context.ran_out) return "truncated PNG data";
  return std::string("corrupt PNG data: ") + context.message;
}

// ---- Writing --------------------------------------------------------------

struct WriteContext {
  std::vector<std::uint8_t>* out;
  bool failed;
};

void WriteToMemory(png_structp png, png_bytep data, png_size_t length) {
  auto* context = static_cast<WriteContext*>(png_get_io_ptr(png));
  if (context->failed) return;
  try {
    context->out->insert(context->out->end(), data, data + length);
  } catch (const std::bad_alloc&) {
    context->failed = true;  // reported once libpng has returned
  }
}

void FlushNothing(png_structp) {}

void JumpOnWriteError(png_structp png, png_const_charp) { png_longjmp(png, 1); }

bool WriteRgba(png_structp png, png_infop info, png_uint_32 width, png_uint_32 height, png_bytepp rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

bool DecodePng(const void* data, std::size_t size, DecodedPng& out, std::string& reason) {
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  if (size == 0 || png_sig_cmp(bytes, 0, size < kSignatureSize ? size : kSignatureSize) != 0) {
    reason = "not a PNG file";
    return false;
  }
  if (size < kSignatureSize) {
    reason = "truncated PNG data";
    return false;
  }
  if (!HeaderSizeAcceptable(bytes, size, reason)) return false;
  if (!DataCanHoldPicture(bytes, size)) {
    reason = "truncated PNG data";
    return false;
  }
  if (!ChunksWithinLimit(bytes, size, reason)) return false;

  ReadContext context{bytes, size, 0, false, false, {}};
  ReadStructs structs(context);
  if (!structs.ready()) {
    reason = "out of memory";
    return false;
  }
  png_uint_32 width = 0, height = 0;
  if (!ReadHeader(structs.png(), structs.info(), &context, &width, &height)) {
    reason = ReasonFrom(context);
    return false;
  }

  // Both sides are at most kMaxPictureSide here. libpng writes the rows
  // straight into the texels.
  std::vector<std::uint32_t> texels;
  std::vector<png_bytep> rows;
  try {
    texels.reserve(std::size_t{width} * height);
    Prefault(texels.data(), texels.capacity() * sizeof(std::uint32_t));
    texels.resize(std::size_t{width} * height);
    rows.resize(height);
  } catch (const std::bad_alloc&) {
    reason = "out of memory";
    return false;
  }
  for (png_uint_32 y = 0; y < height; ++y)
    rows[y] = reinterpret_cast<png_bytep>(texels.data() + std::size_t{y} * width);
  if (!ReadRows(structs.png(), rows.data())) {
    reason = ReasonFrom(context);
    return false;
  }

  out.width = static_cast<int>(width);
  out.height = static_cast<int>(height);
  out.texels = std::move(texels);
  return true;
}

std::vector<std::uint8_t> EncodePng(const std::uint32_t* texels, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
  for (std::size_t i = 0; i < rgba.size() / 4; ++i) {
    const std::uint32_t t = texels[i];
    rgba[i * 4 + 0] = static_cast<std::uint8_t>(RedOf(t));
    rgba[i * 4 + 1] = static_cast<std::uint8_t>(GreenOf(t));
    rgba[i * 4 + 2] = static_cast<std::uint8_t>(BlueOf(t));
    rgba[i * 4 + 3] = static_cast<std::uint8_t>(AlphaOf(t));
  }
  std::vector<png_bytep> rows(static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) rows[y] = rgba.data() + static_cast<std::size_t>(y) * width * 4;

  std::vector<std::uint8_t> png_bytes;
  WriteContext context{&png_bytes, false};
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, JumpOnWriteError, IgnoreWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool written = false;
  if (info) {
    png_set_write_fn(png, &context, WriteToMemory, FlushNothing);
    written = WriteRgba(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), rows.data());
  }
  png_destroy_write_struct(&png, &info);
  if (!written || context.failed) return {};
  return png_bytes;
}

}  // namespace platform
