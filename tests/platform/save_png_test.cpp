// Saving a frame as a PNG file, as tests and tools keep their evidence: what
// is saved reads back the same, and a frame that cannot be saved is reported
// as such, with no file left behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/png_codec.h"

namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder under KELVARION_TEST_OUTPUT_DIR, cleared before and after. That
// way a check that no file exists cannot be fooled by output from an earlier run.
class SavePngTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::path(KELVARION_TEST_OUTPUT_DIR) / "save-png";
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

  fs::path folder_;
};

TEST_F(SavePngTest, ASavedFrameReadsBackPixelForPixel) {
  platform::FrameBuffer frame;
  std::vector<std::uint32_t> pixels(7 * 3);
  // Every pixel gets alpha 0xff, and i * 0x0a0b0c gives each one a distinct colour within the low
  // 24 bits: i = 2 gives 0xff141618, and i = 20 gives 0xffc8dcf0.
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xff000000u | static_cast<std::uint32_t>(i * 0x0a0b0c);
  frame.Assign(7, 3, pixels);
  const std::string path = PathOf("frame.png");
  ASSERT_TRUE(platform::headless::SavePng(frame, path));

  std::ifstream file(path, std::ios::binary);
  // Reads the whole saved file into memory for DecodePng.
  const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  platform::DecodedPng decoded;
  std::string reason;
  ASSERT_TRUE(platform::DecodePng(bytes.data(), bytes.size(), decoded, reason)) << reason;
  EXPECT_EQ(decoded.width, 7);
  EXPECT_EQ(decoded.height, 3);
  // Compares against the frame's own pixel words, so the channel order must survive the save and
  // the decode.
  EXPECT_EQ(decoded.texels, frame.Pixels());
}

TEST_F(SavePngTest, AFrameThatCannotBeSavedIsReportedAndLeavesNoFile) {
  platform::FrameBuffer empty;
  platform::FrameBuffer short_of_pixels;
  // A 4 x 4 frame needs 16 pixels, but it is given 10.
  short_of_pixels.Assign(4, 4, std::vector<std::uint32_t>(10));
  platform::FrameBuffer fine;
  // A valid 2 x 2 frame, so in its case only the path can make the save fail.
  fine.Resize(2, 2);
  struct Case {
    const char* name;
    const platform::FrameBuffer* frame;
    std::string path;
  };
  const Case cases[] = {
      {"no pixels", &empty, PathOf("empty.png")},
      {"fewer pixels than its size", &short_of_pixels, PathOf("short.png")},
      {"a folder that does not exist", &fine, PathOf("missing/frame.png")},
  };
  for (const Case& c : cases) {
    // Each case must both return false and leave no file at its path.
    EXPECT_FALSE(platform::headless::SavePng(*c.frame, c.path)) << c.name;
    EXPECT_FALSE(fs::exists(c.path)) << c.name;
  }
}

}  // namespace
