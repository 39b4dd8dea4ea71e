// Every built-in picture has exactly the file length, pixel size and format
// the programs register it with, read from the file's own bytes; every
// picture file is a well-formed 8-bit RGBA PNG too.
#include <gtest/gtest.h>

#include <set>

#include "tests/pictures/built_in_pictures.h"
#include "tests/pictures/png_bytes.h"

namespace picture_tests {
namespace {

class BuiltInFormat : public testing::TestWithParam<BuiltInPicture> {};

TEST_P(BuiltInFormat, HasItsExactLengthAndHeader) {
  const BuiltInPicture& p = GetParam();
  const std::vector<std::uint8_t> bytes = ReadBytes(AssetPath(p.asset));
  EXPECT_EQ(bytes.size(), p.length);

  const std::optional<Ihdr> ihdr = ReadIhdr(bytes);
  ASSERT_TRUE(ihdr) << "no valid PNG header";
  EXPECT_EQ(ihdr->width, static_cast<std::uint32_t>(p.width));
  EXPECT_EQ(ihdr->height, static_cast<std::uint32_t>(p.height));
  EXPECT_EQ(ihdr->bit_depth, 8);
  EXPECT_EQ(ihdr->colour_type, 6) << "RGBA";
  EXPECT_EQ(ihdr->compression, 0);
  EXPECT_EQ(ihdr->filter, 0);
  EXPECT_EQ(ihdr->interlace, 0) << "not interlaced";
}

// The length is met with image data plus standard chunks only, each intact,
// so any PNG reader takes the file as it is.
TEST_P(BuiltInFormat, ConsistsOfIntactStandardChunks) {
  const std::vector<std::uint8_t> bytes = ReadBytes(AssetPath(GetParam().asset));
  const auto chunks = ReadChunks(bytes);
  ASSERT_TRUE(chunks) << "broken chunk structure";
  ASSERT_GE(chunks->size(), 3u);
  EXPECT_EQ(chunks->front().type, "IHDR");
  EXPECT_EQ(chunks->back().type, "IEND");
  const std::set<std::string> standard{"IHDR", "IDAT", "IEND", "tEXt"};
  for (const Chunk& c : *chunks) {
    EXPECT_TRUE(standard.contains(c.type)) << c.type;
    EXPECT_TRUE(c.crc_ok) << c.type << " at " << c.data_offset;
  }
}

std::string NameOf(const testing::TestParamInfo<BuiltInPicture>& info) { return StemOf(info.param); }

INSTANTIATE_TEST_SUITE_P(Game, BuiltInFormat, testing::ValuesIn(kGameTable), NameOf);
INSTANTIATE_TEST_SUITE_P(MagnetSwitch, BuiltInFormat, testing::ValuesIn(kMagnetSwitchTable), NameOf);

TEST(PictureFileFormat, EveryFileIsAnIntactRgbaPng) {
  for (const char* file : kPictureFiles) {
    SCOPED_TRACE(file);
    const std::vector<std::uint8_t> bytes = ReadBytes(AssetPath(std::string("bilder/") + file));
    const auto chunks = ReadChunks(bytes);
    ASSERT_TRUE(chunks);
    for (const Chunk& c : *chunks) EXPECT_TRUE(c.crc_ok) << c.type;
    const std::optional<Ihdr> ihdr = ReadIhdr(bytes);
    ASSERT_TRUE(ihdr);
    EXPECT_EQ(ihdr->bit_depth, 8);
    EXPECT_EQ(ihdr->colour_type, 6);
    EXPECT_EQ(ihdr->interlace, 0);
  }
}

}  // namespace
}  // namespace picture_tests
