// The pictures the file-reading variants load from bilder/: after a build
// they stand beside the programs, they load through LoadImage, and their
// shapes suit the games: white bodies the drawing colour can tint, solid
// contact shapes of sensible sizes, a player that points along +x, a bullet
// that points up, and a background that stays dim and mostly clear.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "platform/platform.h"
#include "tests/pictures/built_in_pictures.h"
#include "tests/pictures/decoded_picture.h"
#include "tests/pictures/png_bytes.h"
#include "tests/support/case_names.h"
#include "tests/support/fresh_process.h"

namespace picture_tests {
namespace {

DecodedPicture File(const std::string& name) { return DecodeFile(AssetPath("bilder/" + name)); }

struct SolidBox {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // inclusive texel bounds
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
};

SolidBox SolidBoxOf(const DecodedPicture& p) {
  SolidBox box;
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      if (!p.Solid(x, y)) continue;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

TEST(PictureFiles, StandBesideTheProgramsAfterABuild) {
  for (const char* file : kPictureFiles) {
    const std::string copied = std::string(KELVARION_BIN_DIR) + "/bilder/" + file;
    const std::vector<std::uint8_t> bytes = ReadBytes(copied);
    EXPECT_FALSE(bytes.empty()) << copied << " is missing";
    EXPECT_TRUE(bytes == ReadBytes(AssetPath(std::string("bilder/") + file))) << copied << " is out of date";
  }
}

// As the programs load them: relative to their own folder, handle centred.
TEST(PictureFiles, LoadThroughLoadImageFromTheProgramsFolder) {
  EXPECT_TRUE(testing_support::InFreshProcess([] {
    ASSERT_EQ(chdir(KELVARION_BIN_DIR), 0);
    platform::AutoMidHandle(1);
    for (const char* file : kPictureFiles) {
      SCOPED_TRACE(file);
      const std::string path = std::string("bilder/") + file;
      const platform::Image image = platform::LoadImage(path, -1);
      const DecodedPicture expected = File(file);
      ASSERT_EQ(expected.error, "");
      EXPECT_EQ(image->width, expected.width);
      EXPECT_EQ(image->height, expected.height);
      EXPECT_TRUE(image->texels == expected.texels);
      EXPECT_FLOAT_EQ(image->handle_x, expected.width / 2.0f);
      EXPECT_FLOAT_EQ(image->handle_y, expected.height / 2.0f);
    }
  }));
}

// Player and enemy are tinted white, black, green or blue by the programs.
TEST(PictureFiles, PlayerAndEnemyAreWhiteSoTheDrawingColourTintsThem) {
  for (const char* file : {"spieler.png", "gegner.png"}) {
    const DecodedPicture p = File(file);
    ASSERT_EQ(p.error, "") << file;
    EXPECT_TRUE(std::all_of(p.texels.begin(), p.texels.end(), [](std::uint32_t t) {
      return (t & 0xffffff) == 0xffffff;
    })) << file;
  }
}

struct ShapeCase {
  const char* file;
  int min_side, max_side;  // of the solid part's bounding box
  bool solid_centre;
  friend void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.file; }
};

class SolidShape : public testing::TestWithParam<ShapeCase> {};

TEST_P(SolidShape, HasASolidBodyOfASensibleSizeCentredInThePicture) {
  const DecodedPicture p = File(GetParam().file);
  ASSERT_EQ(p.error, "");
  const SolidBox box = SolidBoxOf(p);
  ASSERT_GE(box.right, 0) << "no solid texel: nothing could ever touch it";
  for (int side : {box.Width(), box.Height()}) {
    EXPECT_GE(side, GetParam().min_side);
    EXPECT_LE(side, GetParam().max_side);
  }
  EXPECT_EQ(box.top + box.bottom, p.height - 1) << "centred vertically";
  if (GetParam().solid_centre) {
    EXPECT_TRUE(p.Solid(p.width / 2, p.height / 2)) << "solid at the centre";
  }
}

INSTANTIATE_TEST_SUITE_P(PictureFiles, SolidShape,
                         testing::Values(ShapeCase{"spieler.png", 30, 48, false}, ShapeCase{"gegner.png", 30, 48, true},
                                         ShapeCase{"extra.png", 22, 30, true}),
                         [](const auto& info) { return testing_support::TestName(info.param.file); });

// The shooters aim along the player's rotation, which is -90 (up) at the
// start: unturned, the picture must point along +x.
TEST(PictureFiles, PlayerPointsAlongPlusX) {
  const DecodedPicture p = File("spieler.png");
  ASSERT_EQ(p.error, "");
  const SolidBox box = SolidBoxOf(p);
  const int centre = p.width / 2;
  EXPECT_GT(box.right - centre, centre - box.left + 2) << "reaches further right than left";
}

// Bullets are turned by their flight angle + 90 degrees, so unturned a
// bullet must point up: a narrow shape whose tip is at the top.
TEST(PictureFiles, BulletIsANarrowSolidShapePointingUp) {
  const DecodedPicture p = File("bullet.png");
  ASSERT_EQ(p.error, "");
  const SolidBox box = SolidBoxOf(p);
  ASSERT_GE(box.right, 0);
  EXPECT_GE(box.Height(), 2 * box.Width()) << "narrow";
  EXPECT_LE(box.Width(), 8);
  EXPECT_GE(box.Height(), 10);
  EXPECT_LE(box.Height(), 24);
  auto solid_in_row = [&p](int y) {
    int n = 0;
    for (int x = 0; x < p.width; ++x) n += p.Solid(x, y);
    return n;
  };
  const int middle = box.top + box.Height() / 2;
  EXPECT_LT(solid_in_row(box.top), solid_in_row(middle)) << "a pointed tip";
  const int quarter = box.Height() / 4;
  int top_quarter = 0, bottom_quarter = 0;
  for (int k = 0; k < quarter; ++k) {
    top_quarter += solid_in_row(box.top + k);
    bottom_quarter += solid_in_row(box.bottom - k);
  }
  EXPECT_LT(top_quarter, bottom_quarter) << "the pointed end is the top";
}

// In the magnet games the player's update runs first and takes every enemy
// whose picture overlaps its own, so an enemy centred on the player (where
// the pull would divide by a distance of 0) never survives to pull.
TEST(PictureFiles, EnemyCentredOnThePlayerTouchesIt) {
  const DecodedPicture player = File("spieler.png");
  const DecodedPicture enemy = File("gegner.png");
  ASSERT_EQ(player.error + enemy.error, "");
  const int dx = (player.width - enemy.width) / 2;
  const int dy = (player.height - enemy.height) / 2;
  int shared = 0;
  for (int y = 0; y < enemy.height; ++y) {
    for (int x = 0; x < enemy.width; ++x) {
      const int px = x + dx, py = y + dy;
      if (px >= 0 && py >= 0 && px < player.width && py < player.height) {
        shared += enemy.Solid(x, y) && player.Solid(px, py);
      }
    }
  }
  EXPECT_GT(shared, 20);
}

// Drawn at full strength (added onto black) in three variants and at 20 %
// over the teal screen in another: it must not drown the game.
TEST(PictureFiles, BackgroundFillsTheScreenAndStaysDimAndMostlyClear) {
  const DecodedPicture p = File("bg.png");
  ASSERT_EQ(p.error, "");
  EXPECT_EQ(p.width, 1024);
  EXPECT_EQ(p.height, 768);
  std::size_t clear = 0;
  unsigned brightest = 0;
  for (std::uint32_t t : p.texels) {
    const unsigned alpha = t >> 24;
    clear += alpha == 0;
    for (int shift : {16, 8, 0}) brightest = std::max(brightest, ((t >> shift) & 0xff) * alpha / 255);
  }
  EXPECT_GE(clear, p.texels.size() * 8 / 10);
  EXPECT_LE(brightest, 160u);
}

}  // namespace
}  // namespace picture_tests
