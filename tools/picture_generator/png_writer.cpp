// libpng writing to memory. Errors longjmp back into WriteWithLibpng, which
// holds no object with a destructor between its setjmp and the longjmp.
#include "tools/picture_generator/png_writer.h"

#include <png.h>

#include <csetjmp>
#include <stdexcept>

namespace picture_generator {

namespace {

// libpng's write callback. Every block it emits is appended to the vector given as the io pointer,
// so the whole file builds up in memory.
void Append(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// Nothing to flush when writing into a vector.
void Flush(png_structp) {}

// Returns false if libpng cannot allocate its structures or reports an error while writing. In
// that case `out` may hold part of a file.
bool WriteWithLibpng(const Canvas& canvas, const PngSettings& settings, png_text* text, png_bytep* rows,
                     std::vector<std::uint8_t>* out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // From here on, a libpng error jumps back to this point. The structures are freed and false is
  // returned.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, out, Append, Flush);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, settings.filters);
  png_set_compression_level(png, settings.level);
  png_set_compression_strategy(png, settings.strategy);
  // The largest zlib memory level, alongside the level and strategy being searched.
  png_set_compression_mem_level(png, 9);
  png_set_IHDR(png, info, static_cast<png_uint_32>(canvas.width), static_cast<png_uint_32>(canvas.height), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  // At most one text chunk, the padding comment, written before the image data by png_write_info.
  if (text != nullptr) png_set_text(png, info, text, 1);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

// Row pointers point into the canvas texels. The const_cast only satisfies libpng's non-const
// pointer type.
std::vector<std::uint8_t> WritePng(const Canvas& canvas, const PngSettings& settings, const std::string* comment) {
  std::vector<png_bytep> rows(static_cast<std::size_t>(canvas.height));
  for (int y = 0; y < canvas.height; ++y) rows[static_cast<std::size_t>(y)] = const_cast<png_bytep>(canvas.Row(y));

  // libpng takes non-const char pointers. Local copies give it writable buffers that outlive the
  // write call.
  std::string keyword = "Comment";
  std::string text_copy = comment != nullptr ? *comment : std::string();
  png_text text{};
  text.compression = PNG_TEXT_COMPRESSION_NONE;
  text.key = keyword.data();
  text.text = text_copy.data();
  text.text_length = text_copy.size();

  std::vector<std::uint8_t> out;
  // Any libpng failure becomes a runtime_error, which main reports before exiting with 1.
  if (!WriteWithLibpng(canvas, settings, comment != nullptr ? &text : nullptr, rows.data(), &out)) {
    throw std::runtime_error("libpng could not encode the picture");
  }
  return out;
}

}  // namespace picture_generator
