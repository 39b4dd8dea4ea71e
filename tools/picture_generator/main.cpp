// kelvarion-picture-generator OUTPUT_FOLDER
// Draws every picture of the system and writes it under OUTPUT_FOLDER
// (game/, magnet-switch/, bilder/), printing one line per file. Running it
// again writes the same bytes: nothing depends on time or chance.
#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/picture_generator/catalogue.h"
#include "tools/picture_generator/exact_size_png.h"

namespace {

using picture_generator::EncodedPng;
using picture_generator::PictureEntry;

// Maps a filter mask back to a printable name. A single-filter flag gets its own name;
// PNG_ALL_FILTERS and any other mask print as "adaptive".
const char* FilterName(int filters) {
  switch (filters) {
    case PNG_FILTER_NONE:
      return "none";
    case PNG_FILTER_SUB:
      return "sub";
    case PNG_FILTER_UP:
      return "up";
    case PNG_FILTER_AVG:
      return "average";
    case PNG_FILTER_PAETH:
      return "paeth";
    default:
      return "adaptive";
  }
}

// Z_DEFAULT_STRATEGY, and any value not listed, prints as "default".
const char* StrategyName(int strategy) {
  switch (strategy) {
    case Z_FILTERED:
      return "filtered";
    case Z_RLE:
      return "rle";
    default:
      return "default";
  }
}

// Creates any missing folders first, and truncates an existing file, so a rerun replaces it. A
// failed open or write leaves the stream failed, and that is reported by throwing.
void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Draws the picture, then encodes it. Entries with exact length 0 get the smallest encoding. The
// others are padded to their length with a comment naming the picture's path.
void Generate(const PictureEntry& entry, const std::filesystem::path& folder) {
  const picture_generator::Canvas canvas = entry.draw();
  const EncodedPng png = entry.exact_length == 0 ? picture_generator::EncodeCompact(canvas)
                                                 : picture_generator::EncodeExactLength(
                                                       canvas, entry.exact_length,
                                                       "Kelvarion picture " + entry.path +
                                                           ", drawn by tools/picture_generator; the rest of this "
                                                           "comment pads the file to its fixed length.");
  // The entry's '/'-separated path is joined under the output folder, so its subfolders are
  // created on demand.
  WriteFile(folder / entry.path, png.bytes);
  // One line per file: size, byte count, padding (0 for compact encodings) and the chosen filter
  // and zlib strategy.
  std::printf("%-26s %4d x %-4d %6zu bytes  padding %5zu  filter %-8s zlib %s\n", entry.path.c_str(), canvas.width,
              canvas.height, png.bytes.size(), png.padding, FilterName(png.settings.filters),
              StrategyName(png.settings.strategy));
}

}  // namespace

// Exits with 2 on a wrong argument count and 1 on the first failed picture. Files written before
// that failure are left in place.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  try {
    // Groups run in catalogue order (game, magnet switch, bilder), each entry in its registration
    // order.
    for (const auto& group : {picture_generator::GamePictures(), picture_generator::MagnetSwitchPictures(),
                              picture_generator::PictureFiles()}) {
      for (const PictureEntry& entry : group) Generate(entry, folder);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kelvarion-picture-generator: %s\n", e.what());
    return 1;
  }
  return 0;
}
