// The committed pictures are exactly what the picture generator draws: run
// it into a fresh folder and compare every file, byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "tests/pictures/png_bytes.h"

namespace picture_tests {
namespace {

namespace fs = std::filesystem;

// Every PNG under `root`, as '/'-separated paths relative to it.
std::set<std::string> PngsUnder(const fs::path& root) {
  std::set<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file() && entry.path().extension() == ".png") {
      found.insert(entry.path().lexically_relative(root).generic_string());
    }
  }
  return found;
}

class GeneratorRun : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "kelvarion-pictures-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    if (!folder_.empty()) fs::remove_all(folder_);
  }
  fs::path folder_;
};

TEST_F(GeneratorRun, ReproducesEveryCommittedPictureByteForByte) {
  const std::string command =
      std::string("'") + KELVARION_PICTURE_GENERATOR + "' '" + folder_.string() + "' > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  const fs::path assets = fs::path(KELVARION_SOURCE_DIR) / "assets";
  const std::set<std::string> committed = PngsUnder(assets);
  ASSERT_EQ(PngsUnder(folder_), committed) << "the generator and assets/ hold different files";
  EXPECT_EQ(committed.size(), 17u) << "8 game, 4 magnet switch, 5 picture files";
  for (const std::string& file : committed) {
    EXPECT_TRUE(ReadBytes((folder_ / file).string()) == ReadBytes((assets / file).string()))
        << file << " differs from its generated version: rerun the generator";
  }
}

}  // namespace
}  // namespace picture_tests
