// The built-in pictures as the programs require them: registered name, the
// file in assets/ they are made from, exact file length and pixel size, in
// registration order. Shared by the picture tests.
#pragma once

#include <array>
#include <cstddef>
#include <ostream>
#include <string>

namespace picture_tests {

struct BuiltInPicture {
  const char* name;   // the name registered with IncbinAdd
  const char* asset;  // relative to assets/
  std::size_t length;
  int width;
  int height;
  friend void PrintTo(const BuiltInPicture& p, std::ostream* os) { *os << p.asset; }
};

inline constexpr std::array kGameTable{
    BuiltInPicture{"bilder/extra.png", "game/extra.png", 3732, 30, 30},
    BuiltInPicture{"bilder/spieler.png", "game/spieler.png", 4187, 42, 42},
    BuiltInPicture{"bilder/gegner.png", "game/gegner.png", 5435, 54, 54},
    BuiltInPicture{"bilder/boom.png", "game/boom.png", 3056, 50, 50},
    BuiltInPicture{"bilder/boom2.png", "game/boom2.png", 3047, 15, 15},
    BuiltInPicture{"bilder/warning.png", "game/warning.png", 4218, 54, 54},
    BuiltInPicture{"bilder/pfeil.png", "game/pfeil.png", 5448, 80, 80},
    BuiltInPicture{"bilder/schein.png", "game/schein.png", 70238, 768, 768},
};

inline constexpr std::array kMagnetSwitchTable{
    BuiltInPicture{"bilder/extra.png", "magnet-switch/extra.png", 3274, 40, 40},
    BuiltInPicture{"bilder/spieler.png", "magnet-switch/spieler.png", 3510, 50, 50},
    BuiltInPicture{"bilder/bg.png", "magnet-switch/bg.png", 23716, 1024, 768},
    BuiltInPicture{"bilder/gegner.png", "magnet-switch/gegner.png", 3196, 40, 40},
};

// The picture files the other variants read from bilder/ at run time.
inline constexpr std::array kPictureFiles{"bg.png", "spieler.png", "gegner.png", "extra.png", "bullet.png"};

// "extra", "spieler", ...: the asset's file stem, for parameterized test names.
inline std::string StemOf(const BuiltInPicture& p) {
  const std::string asset = p.asset;
  const std::size_t slash = asset.rfind('/');
  return asset.substr(slash + 1, asset.rfind('.') - slash - 1);
}

inline std::string AssetPath(const std::string& relative) {
  return std::string(KELVARION_SOURCE_DIR) + "/assets/" + relative;
}

}  // namespace picture_tests
