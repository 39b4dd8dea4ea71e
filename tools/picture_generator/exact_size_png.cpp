// Setting search and comment padding.
#include "tools/picture_generator/exact_size_png.h"

#include <png.h>
#include <zlib.h>

#include <array>
#include <stdexcept>

namespace picture_generator {

namespace {

// All filters come first, so when an encoding ties with a single-filter one, the adaptive choice
// is kept.
constexpr std::array kFilters{PNG_ALL_FILTERS, PNG_FILTER_NONE, PNG_FILTER_SUB,
                              PNG_FILTER_UP,   PNG_FILTER_AVG,  PNG_FILTER_PAETH};
constexpr std::array kStrategies{Z_DEFAULT_STRATEGY, Z_FILTERED, Z_RLE};

}  // namespace

EncodedPng EncodeCompact(const Canvas& canvas) {
  EncodedPng best;
  for (int strategy : kStrategies) {
    for (int filters : kFilters) {
      const PngSettings settings{filters, strategy, 9};
      std::vector<std::uint8_t> bytes = WritePng(canvas, settings);
      // The strict less-than keeps the first of equal sizes. Strategy is the outer loop, so ties
      // go to the earlier strategy, then to the earlier filter set.
      if (best.bytes.empty() || bytes.size() < best.bytes.size()) best = EncodedPng{std::move(bytes), settings, 0};
    }
  }
  return best;
}

EncodedPng EncodeExactLength(const Canvas& canvas, std::size_t length, const std::string& note) {
  EncodedPng compact = EncodeCompact(canvas);
  // Equality is allowed and gives a comment of zero characters.
  if (compact.bytes.size() + kCommentChunkOverhead > length) {
    throw std::runtime_error("compresses to " + std::to_string(compact.bytes.size()) + " bytes, leaving no room for " +
                             "the padding chunk in " + std::to_string(length));
  }
  // The note is cut or padded with spaces to exactly this many characters. For a compact encoding
  // 100 bytes below `length`, the text is 100 minus the chunk overhead.
  const std::size_t text_length = length - compact.bytes.size() - kCommentChunkOverhead;
  std::string comment = note.substr(0, text_length);
  comment.resize(text_length, ' ');

  // The picture is re-encoded with the winning settings, so only the added chunk should change the
  // size. The check below catches any difference.
  EncodedPng exact{WritePng(canvas, compact.settings, &comment), compact.settings, length - compact.bytes.size()};
  if (exact.bytes.size() != length) {
    throw std::runtime_error("padded encoding came out at " + std::to_string(exact.bytes.size()) + " bytes, not " +
                             std::to_string(length));
  }
  return exact;
}

}  // namespace picture_generator
