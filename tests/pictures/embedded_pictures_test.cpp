// The pictures linked into the programs: each table lists its pictures in
// registration order under their registered names, its bytes are exactly the
// file in assets/, and once registered each loads as "incbin::" + its name.
#include <gtest/gtest.h>

#include <span>

#include "assets/game_pictures.h"
#include "assets/magnet_switch_pictures.h"
#include "platform/platform.h"
#include "tests/pictures/built_in_pictures.h"
#include "tests/pictures/decoded_picture.h"
#include "tests/pictures/png_bytes.h"
#include "tests/support/fresh_process.h"

namespace picture_tests {
namespace {

template <std::size_t N>
void ExpectLinkedTableMatches(std::span<const assets::EmbeddedFile> linked,
                              const std::array<BuiltInPicture, N>& table) {
  ASSERT_EQ(linked.size(), table.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(table[i].asset);
    EXPECT_STREQ(linked[i].name, table[i].name) << "registration order";
    EXPECT_EQ(linked[i].size, table[i].length);
    const std::vector<std::uint8_t> file = ReadBytes(AssetPath(table[i].asset));
    EXPECT_TRUE(std::vector<std::uint8_t>(linked[i].data, linked[i].data + linked[i].size) == file)
        << "linked bytes differ from the file";
  }
}

TEST(LinkedPictures, GameTableHoldsTheEightFilesInRegistrationOrder) {
  static_assert(assets::kGamePicturesCount == 8);
  ExpectLinkedTableMatches(assets::kGamePictures, kGameTable);
}

TEST(LinkedPictures, MagnetSwitchTableHoldsTheFourFilesInRegistrationOrder) {
  static_assert(assets::kMagnetSwitchPicturesCount == 4);
  ExpectLinkedTableMatches(assets::kMagnetSwitchPictures, kMagnetSwitchTable);
}

// Registered the way the programs do it at start-up, each loads by name and
// decodes to the same texels as its file.
template <std::size_t N>
void ExpectEachLoadsAfterRegistration(std::span<const assets::EmbeddedFile> linked,
                                      const std::array<BuiltInPicture, N>& table) {
  for (const auto& p : linked) platform::IncbinAdd(p.name, p.data, p.size);
  for (const BuiltInPicture& p : table) {
    SCOPED_TRACE(p.name);
    const platform::Image image = platform::LoadImage(std::string("incbin::") + p.name, -1);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, p.width);
    EXPECT_EQ(image->height, p.height);
    const DecodedPicture file = DecodeFile(AssetPath(p.asset));
    ASSERT_EQ(file.error, "");
    EXPECT_TRUE(image->texels == file.texels);
  }
}

TEST(LinkedPictures, GamePicturesLoadAsIncbinAfterRegistration) {
  EXPECT_TRUE(
      testing_support::InFreshProcess([] { ExpectEachLoadsAfterRegistration(assets::kGamePictures, kGameTable); }));
}

TEST(LinkedPictures, MagnetSwitchPicturesLoadAsIncbinAfterRegistration) {
  EXPECT_TRUE(testing_support::InFreshProcess(
      [] { ExpectEachLoadsAfterRegistration(assets::kMagnetSwitchPictures, kMagnetSwitchTable); }));
}

}  // namespace
}  // namespace picture_tests
