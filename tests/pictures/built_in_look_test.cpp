// The built-in pictures look as the programs' picture tables describe them:
// the colour of every texel, and the alpha at the points that make each shape
// what it is (rims, centres, gaps, lines).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

#include "tests/pictures/built_in_pictures.h"
#include "tests/pictures/decoded_picture.h"
#include "tests/support/case_names.h"

namespace picture_tests {
namespace {

constexpr std::uint32_t kWhite = 0xffffff;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kOrange = 0xff961d;  // (255, 150, 29)

DecodedPicture Decode(const char* asset) { return DecodeFile(AssetPath(asset)); }

// The alpha of the four texels on the axes through the centre of an
// even-sized picture that span distances i to i + 1 from the centre.
std::array<int, 4> AxisAlphas(const DecodedPicture& p, int i) {
  const int cx = p.width / 2;
  const int cy = p.height / 2;
  return {p.Alpha(cx - 1 - i, cy), p.Alpha(cx + i, cy), p.Alpha(cx, cy - 1 - i), p.Alpha(cx, cy + i)};
}

// Each texel's distance from the picture's centre, measured at its own centre.
double TexelRadius(const DecodedPicture& p, int x, int y) {
  return std::hypot(x + 0.5 - p.width / 2.0, y + 0.5 - p.height / 2.0);
}

#define EXPECT_AXIS_ALPHAS_IN(picture, i, low, high)                       \
  for (int alpha : AxisAlphas(picture, i)) {                               \
    EXPECT_GE(alpha, low) << "at distance " << (i) << " from the centre";  \
    EXPECT_LE(alpha, high) << "at distance " << (i) << " from the centre"; \
  }

// ---- Colour of every texel ---------------------------------------------------

struct ColourCase {
  const char* asset;
  std::uint32_t rgb;
  friend void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.asset; }
};

class PictureColour : public testing::TestWithParam<ColourCase> {};

// The drawing colour gives these pictures their colour, so the texels
// themselves must be exactly white (black for the lines of the room).
TEST_P(PictureColour, EveryTexelHasThePicturesColour) {
  const DecodedPicture p = Decode(GetParam().asset);
  ASSERT_EQ(p.error, "");
  int wrong = 0;
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) wrong += p.Rgb(x, y) != GetParam().rgb;
  }
  EXPECT_EQ(wrong, 0) << "texels of another colour in " << GetParam().asset;
}

INSTANTIATE_TEST_SUITE_P(BuiltIn, PictureColour,
                         testing::Values(ColourCase{"game/extra.png", kWhite}, ColourCase{"game/spieler.png", kWhite},
                                         ColourCase{"game/gegner.png", kWhite}, ColourCase{"game/boom.png", kWhite},
                                         ColourCase{"game/boom2.png", kWhite}, ColourCase{"game/warning.png", kWhite},
                                         ColourCase{"game/pfeil.png", kWhite},
                                         ColourCase{"magnet-switch/extra.png", kOrange},
                                         ColourCase{"magnet-switch/spieler.png", kWhite},
                                         ColourCase{"magnet-switch/bg.png", kBlack},
                                         ColourCase{"magnet-switch/gegner.png", kWhite}),
                         [](const auto& info) { return testing_support::TestName(info.param.asset); });

// ---- The game's pictures ------------------------------------------------------

TEST(GameBallLook, DiscFadesToItsCentreInsideAGapAndAnEdgeCircle) {
  const DecodedPicture p = Decode("game/extra.png");
  ASSERT_EQ(p.error, "");
  EXPECT_AXIS_ALPHAS_IN(p, 0, 80, 110);    // about 90 at the centre
  EXPECT_AXIS_ALPHAS_IN(p, 12, 210, 235);  // 230 just inside the rim
  EXPECT_AXIS_ALPHAS_IN(p, 13, 0, 30);     // the clear gap
  EXPECT_AXIS_ALPHAS_IN(p, 14, 200, 255);  // the nearly opaque edge circle
  EXPECT_EQ(p.Alpha(0, 0), 0);
}

TEST(GamePlayerLook, DiscClearAtItsCentreOpaqueAtItsRimInsideAThinCircle) {
  const DecodedPicture p = Decode("game/spieler.png");
  ASSERT_EQ(p.error, "");
  EXPECT_AXIS_ALPHAS_IN(p, 0, 0, 20);      // about 11 at the centre
  EXPECT_AXIS_ALPHAS_IN(p, 15, 230, 255);  // opaque at the rim, radius 16
  for (int i = 16; i <= 18; ++i) EXPECT_AXIS_ALPHAS_IN(p, i, 0, 10);
  for (int i = 19; i <= 20; ++i) EXPECT_AXIS_ALPHAS_IN(p, i, 150, 190);  // about 170 at radius 20
}

TEST(GameEnemyLook, SixteenSpikesAroundAnOpenCentre) {
  const DecodedPicture p = Decode("game/gegner.png");
  ASSERT_EQ(p.error, "");
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      if (TexelRadius(p, x, y) < 5.0) {
        ASSERT_EQ(p.Alpha(x, y), 0) << "open centre at " << x << "," << y;
      }
    }
  }
  // Going once round a circle halfway out crosses each spike exactly once.
  constexpr int kSteps = 1440;
  auto solid_at_step = [&p](int k) {
    const double a = 2 * std::numbers::pi * k / kSteps;
    return p.Solid(static_cast<int>(27 + 15 * std::cos(a)), static_cast<int>(27 + 15 * std::sin(a)));
  };
  int spikes = 0;
  for (int k = 0; k < kSteps; ++k) spikes += solid_at_step(k) && !solid_at_step((k + kSteps - 1) % kSteps);
  EXPECT_EQ(spikes, 16);
  // Tapered: narrower further out.
  EXPECT_GT(p.Alpha(26, 27 - 12) + p.Alpha(27, 27 - 12), p.Alpha(26, 27 - 24) + p.Alpha(27, 27 - 24));
}

TEST(GameShardLook, OneNarrowShardFromTheTopEdgeTowardsTheCentre) {
  const DecodedPicture p = Decode("game/boom.png");
  ASSERT_EQ(p.error, "");
  int solid_in_top_row = 0;
  for (int x = 0; x < p.width; ++x) solid_in_top_row += p.Solid(x, 0);
  EXPECT_GE(solid_in_top_row, 2);
  EXPECT_LE(solid_in_top_row, 8) << "narrow";
  for (int y = 0; y < 12; ++y) EXPECT_TRUE(p.Solid(24, y) || p.Solid(25, y)) << "row " << y;
  int lowest_visible_row = -1;
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      if (p.Alpha(x, y) > 0) lowest_visible_row = y;
    }
  }
  EXPECT_GE(lowest_visible_row, 12) << "reaches towards the centre";
  EXPECT_LT(lowest_visible_row, 25) << "ends above the centre";
}

TEST(GameBurstRingLook, FaintDiscClearAtItsCentreRisingTo126AtItsRim) {
  const DecodedPicture p = Decode("game/boom2.png");
  ASSERT_EQ(p.error, "");
  EXPECT_LE(p.Alpha(7, 7), 15);
  for (auto [x, y] : {std::pair{0, 7}, {14, 7}, {7, 0}, {7, 14}}) {
    EXPECT_GE(p.Alpha(x, y), 110);
    EXPECT_LE(p.Alpha(x, y), 126);
  }
  int brightest = 0;
  for (std::uint32_t t : p.texels) brightest = std::max(brightest, static_cast<int>(t >> 24));
  EXPECT_EQ(brightest, 126);
  EXPECT_LT(p.Alpha(7, 4), p.Alpha(7, 1)) << "rising outwards";
}

TEST(GameWarningLook, SoftRingOpaqueAtRadius25ClearInsideHalfOfIt) {
  const DecodedPicture p = Decode("game/warning.png");
  ASSERT_EQ(p.error, "");
  EXPECT_AXIS_ALPHAS_IN(p, 24, 240, 255);  // alpha 250 at the rim
  EXPECT_AXIS_ALPHAS_IN(p, 18, 40, 220);   // fading inwards
  for (int i = 0; i <= 12; ++i) EXPECT_AXIS_ALPHAS_IN(p, i, 0, 10);
  EXPECT_EQ(p.Alpha(0, 0), 0);
}

TEST(GameMarkerLook, DiamondFillingThePictureWithASoftRoundHole) {
  const DecodedPicture p = Decode("game/pfeil.png");
  ASSERT_EQ(p.error, "");
  for (auto [x, y] : {std::pair{0, 0}, {79, 0}, {0, 79}, {79, 79}, {10, 10}, {69, 69}}) {
    EXPECT_EQ(p.Alpha(x, y), 0) << "outside the diamond at " << x << "," << y;
  }
  for (auto [x, y] : {std::pair{40, 1}, {1, 40}, {78, 40}, {40, 78}, {20, 40}, {40, 20}}) {
    EXPECT_EQ(p.Alpha(x, y), 255) << "inside the diamond at " << x << "," << y;
  }
  EXPECT_AXIS_ALPHAS_IN(p, 0, 0, 0);       // the hole
  EXPECT_AXIS_ALPHAS_IN(p, 12, 20, 235);   // its soft edge
  EXPECT_AXIS_ALPHAS_IN(p, 22, 255, 255);  // around it
}

TEST(GameGlowLook, RadialAlphaOverRowsOfSixGreys) {
  const DecodedPicture p = Decode("game/schein.png");
  ASSERT_EQ(p.error, "");
  constexpr std::uint32_t kRowGrey[6] = {0x000000, 0x000000, 0x666666, 0xffffff, 0xffffff, 0x999999};
  int wrong = 0;
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) wrong += p.Rgb(x, y) != kRowGrey[y % 6];
  }
  EXPECT_EQ(wrong, 0) << "texels off the row pattern black, black, 102, white, white, 153";

  EXPECT_AXIS_ALPHAS_IN(p, 0, 253, 253);
  EXPECT_AXIS_ALPHAS_IN(p, 383, 6, 12);  // about 9 at the middle of each edge
  for (auto [x, y] : {std::pair{0, 0}, {767, 0}, {0, 767}, {767, 767}}) EXPECT_EQ(p.Alpha(x, y), 0);
  int brightest = 0;
  for (std::uint32_t t : p.texels) brightest = std::max(brightest, static_cast<int>(t >> 24));
  EXPECT_EQ(brightest, 253);
  for (int x = 384; x < 767; ++x) ASSERT_GE(p.Alpha(x, 384), p.Alpha(x + 1, 384)) << "falls outwards at " << x;
}

// ---- The magnet switch's pictures ---------------------------------------------

TEST(MagnetSwitchDiscLook, BallAndEnemyAreOpaqueDiscsOfRadius20WithASoftEdge) {
  for (const char* asset : {"magnet-switch/extra.png", "magnet-switch/gegner.png"}) {
    SCOPED_TRACE(asset);
    const DecodedPicture p = Decode(asset);
    ASSERT_EQ(p.error, "");
    for (int y = 0; y < p.height; ++y) {
      for (int x = 0; x < p.width; ++x) {
        const double r = TexelRadius(p, x, y);
        if (r <= 17.8) {
          ASSERT_EQ(p.Alpha(x, y), 255) << "opaque inside, at " << x << "," << y;
        }
        if (r >= 21.2) {
          ASSERT_EQ(p.Alpha(x, y), 0) << "clear outside, at " << x << "," << y;
        }
      }
    }
    EXPECT_AXIS_ALPHAS_IN(p, 19, 90, 170);  // the soft edge, half opaque at radius 20
  }
}

TEST(MagnetSwitchPlayerLook, RingSolidBetweenRadius15And25) {
  const DecodedPicture p = Decode("magnet-switch/spieler.png");
  ASSERT_EQ(p.error, "");
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      const double r = TexelRadius(p, x, y);
      if (r < 14.4 || r > 25.6) {
        ASSERT_FALSE(p.Solid(x, y)) << "off the ring, at " << x << "," << y;
      }
      if (r > 15.6 && r < 24.4) {
        ASSERT_TRUE(p.Solid(x, y)) << "on the ring, at " << x << "," << y;
      }
      if (r < 13.0) {
        ASSERT_EQ(p.Alpha(x, y), 0) << "transparent inside, at " << x << "," << y;
      }
    }
  }
  EXPECT_AXIS_ALPHAS_IN(p, 20, 255, 255);
}

// The enemy can never sit exactly on the player: centred on one point, the
// disc covers the ring's inner edge, so the player's contact test takes it.
TEST(MagnetSwitchPlayerLook, EnemyCentredOnThePlayerTouchesIt) {
  const DecodedPicture ring = Decode("magnet-switch/spieler.png");
  const DecodedPicture disc = Decode("magnet-switch/gegner.png");
  ASSERT_EQ(ring.error + disc.error, "");
  const int dx = (ring.width - disc.width) / 2;
  const int dy = (ring.height - disc.height) / 2;
  int shared = 0;
  for (int y = 0; y < disc.height; ++y) {
    for (int x = 0; x < disc.width; ++x) shared += disc.Solid(x, y) && ring.Solid(x + dx, y + dy);
  }
  EXPECT_GT(shared, 0);
}

TEST(MagnetSwitchRoomLook, FrameInnerRectangleAndFourDiagonals) {
  const DecodedPicture p = Decode("magnet-switch/bg.png");
  ASSERT_EQ(p.error, "");
  ASSERT_EQ(p.width, 1024);
  for (int x = 0; x < 1024; ++x) {
    for (int y : {0, 1, 766, 767}) ASSERT_EQ(p.Alpha(x, y), 255) << "frame row " << y << " at column " << x;
  }
  for (int y = 0; y < 768; ++y) {
    for (int x : {0, 1, 1022, 1023}) ASSERT_EQ(p.Alpha(x, y), 255) << "frame column " << x << " at row " << y;
  }
  for (int y = 223; y <= 544; ++y) {
    for (int x : {298, 299, 724, 725}) ASSERT_EQ(p.Alpha(x, y), 255) << "inner column " << x << " at row " << y;
  }
  for (int x = 298; x <= 725; ++x) {
    for (int y : {223, 224, 543, 544}) ASSERT_EQ(p.Alpha(x, y), 255) << "inner row " << y << " at column " << x;
  }
  // Exactly two texels wide: clear on both sides of each straight line.
  for (int x : {2, 297, 300, 723, 726, 1021}) EXPECT_EQ(p.Alpha(x, 384), 0) << "column " << x;
  for (int y : {2, 222, 225, 542, 545, 765}) EXPECT_EQ(p.Alpha(512, y), 0) << "row " << y;
  EXPECT_EQ(p.Alpha(512, 384), 0) << "the back wall is clear";

  // Each diagonal joins an inner corner to the picture's corner, with
  // smoothed edges: solid along it, partly covered texels beside it.
  const std::array<std::array<double, 4>, 4> diagonals{
      {{299, 224, 1, 1}, {725, 224, 1023, 1}, {299, 544, 1, 767}, {725, 544, 1023, 767}}};
  for (const auto& [x0, y0, x1, y1] : diagonals) {
    int partly_covered = 0;
    for (double t : {0.2, 0.4, 0.6, 0.8}) {
      const int x = static_cast<int>(x0 + t * (x1 - x0));
      const int y = static_cast<int>(y0 + t * (y1 - y0));
      EXPECT_TRUE(p.Solid(x, y)) << "on the diagonal at " << x << "," << y;
      EXPECT_EQ(p.Alpha(x, y - 5), 0) << "beside the diagonal at " << x << "," << y - 5;
      for (int k = -3; k <= 3; ++k) partly_covered += p.Alpha(x, y + k) > 0 && p.Alpha(x, y + k) < 255;
    }
    EXPECT_GT(partly_covered, 0) << "smoothed edges";
  }
}

}  // namespace
}  // namespace picture_tests
