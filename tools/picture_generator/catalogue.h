// Every picture the generator writes: where it goes under the output folder,
// the file length it must have (0: whatever the encoding gives) and how it is
// drawn. One list per group, each drawn in its own file.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "tools/picture_generator/canvas.h"

namespace picture_generator {

struct PictureEntry {
  std::string path;          // relative to the output folder, '/'-separated
  std::size_t exact_length;  // 0 when the length is free
  std::function<Canvas()> draw;
};

// The game's built-in pictures, in registration order (game_pictures.cpp).
std::vector<PictureEntry> GamePictures();
// The magnet switch's built-in pictures, in registration order (magnet_switch_pictures.cpp).
std::vector<PictureEntry> MagnetSwitchPictures();
// The pictures the other variants read from bilder/ at run time (picture_files.cpp).
std::vector<PictureEntry> PictureFiles();

}  // namespace picture_generator
