// ImagesCollide: pictures placed as they are drawn, under the current
// rotation and scale, collide when some screen pixel is solid (alpha >= 128)
// in both. Hand-made cases with known answers, then the fast and general
// searches checked against each other and against a scan of every pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>

#include "platform/collide_mask.h"
#include "platform/collide_scan.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/support/case_names.h"

namespace {

using platform::Image;
using platform::PackArgb;

using SolidWhere = std::function<bool(int x, int y)>;

Image Picture(int width, int height, float handle_x, float handle_y, const SolidWhere& solid,
              unsigned solid_alpha = 255) {
  Image image = platform::New<platform::TImage>();
  image->source = "test";
  image->width = width;
  image->height = height;
  image->handle_x = handle_x;
  image->handle_y = handle_y;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image->texels.push_back(PackArgb(solid(x, y) ? solid_alpha : 0, 200, 100, 50));
  }
  return image;
}

// A fully solid rectangle with its handle at the top-left corner.
Image Block(int width, int height, unsigned alpha = 255) {
  return Picture(
      width, height, 0, 0, [](int, int) { return true; }, alpha);
}

// A solid rectangle with its handle at its centre.
Image CentredBlock(int width, int height) {
  return Picture(width, height, width * 0.5f, height * 0.5f, [](int, int) { return true; });
}

// Texels whose centres lie at a distance from the picture's centre within
// [inner, outer); handle at the centre.
Image Annulus(int size, double inner, double outer) {
  const double c = size * 0.5;
  return Picture(size, size, static_cast<float>(c), static_cast<float>(c), [=](int x, int y) {
    const double d = std::hypot(x + 0.5 - c, y + 0.5 - c);
    return d >= inner && d < outer;
  });
}
Image Disc(int size) { return Annulus(size, 0, size * 0.5); }

class CollideTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::headless::Install();
    platform::Graphics(1024, 768, 0, 60, 0);
  }
  void TearDown() override { platform::GCCollect(); }
};

struct CollideCase {
  const char* name;
  Image a;
  int ax, ay;
  Image b;
  int bx, by;
  float rotation = 0;
  float scale_x = 1, scale_y = 1;
  bool collide;
};

TEST_F(CollideTest, KnownPlacements) {
  const Image block = Block(10, 10);
  const Image bar = CentredBlock(40, 4);  // lies along x, centred on its position
  const Image probe = CentredBlock(6, 6);
  const Image small = Disc(30), medium = Disc(42), large = Disc(54);
  const Image ring = Annulus(40, 16, 20);
  const Image dot = Disc(10);
  const Image faint = Block(10, 10, 127), just_solid = Block(10, 10, 128);

  // clang-format off
  const CollideCase cases[] = {
      {.name = "edges touching", .a = block, .ax = 0, .ay = 0, .b = block, .bx = 10, .by = 0, .collide = false},
      {.name = "one column shared", .a = block, .ax = 0, .ay = 0, .b = block, .bx = 9, .by = 0, .collide = true},
      {.name = "one corner pixel shared", .a = block, .ax = 0, .ay = 0, .b = block, .bx = 9, .by = 9, .collide = true},
      {.name = "diagonally apart", .a = block, .ax = 0, .ay = 0, .b = block, .bx = 10, .by = 9, .collide = false},
      {.name = "same place", .a = block, .ax = 5, .ay = 5, .b = block, .bx = 5, .by = 5, .collide = true},
      {.name = "negative positions", .a = block, .ax = -15, .ay = -3, .b = block, .bx = -6, .by = 6, .collide = true},
      // The game's round pictures, handles at their centres: solid pixels of
      // a 30 and a 42 disc meet when their centres are 35 pixels apart or less.
      {.name = "discs 30 and 42 touching", .a = small, .ax = 100, .ay = 100, .b = medium, .bx = 135, .by = 100,
       .collide = true},
      {.name = "discs 30 and 42 apart", .a = small, .ax = 100, .ay = 100, .b = medium, .bx = 136, .by = 100,
       .collide = false},
      {.name = "discs' boxes overlap at the corners", .a = large, .ax = 200, .ay = 200, .b = medium, .bx = 240,
       .by = 240, .collide = false},
      {.name = "disc 54 turned -90", .a = large, .ax = 200, .ay = 200, .b = small, .bx = 238, .by = 200,
       .rotation = -90, .collide = true},
      // A 40 x 4 bar against a 6 x 6 probe, both turned about their centres.
      {.name = "bar level, probe below", .a = bar, .ax = 100, .ay = 100, .b = probe, .bx = 100, .by = 110,
       .collide = false},
      {.name = "bar turned 90, probe below", .a = bar, .ax = 100, .ay = 100, .b = probe, .bx = 100, .by = 110,
       .rotation = 90, .collide = true},
      {.name = "bar turned 90, probe beside", .a = bar, .ax = 100, .ay = 100, .b = probe, .bx = 110, .by = 100,
       .rotation = 90, .collide = false},
      {.name = "bar level, probe on the diagonal", .a = bar, .ax = 100, .ay = 100, .b = probe, .bx = 112, .by = 112,
       .collide = false},
      {.name = "bar turned 45, probe on the diagonal", .a = bar, .ax = 100, .ay = 100, .b = probe, .bx = 112,
       .by = 112, .rotation = 45, .collide = true},
      {.name = "bar turned 45, probe across the diagonal", .a = bar, .ax = 100, .ay = 100, .b = probe, .bx = 112,
       .by = 88, .rotation = 45, .collide = false},
      {.name = "bar turned -45, probe across the diagonal", .a = bar, .ax = 100, .ay = 100, .b = probe, .bx = 112,
       .by = 88, .rotation = -45, .collide = true},
      {.name = "bar turned 405, probe on the diagonal", .a = bar, .ax = 100, .ay = 100, .b = probe, .bx = 112,
       .by = 112, .rotation = 405, .collide = true},
      // Scales grow the pictures away from their handles (top-left here).
      {.name = "apart at scale 1", .a = block, .ax = 0, .ay = 0, .b = block, .bx = 15, .by = 0, .collide = false},
      {.name = "overlap at scale 2", .a = block, .ax = 0, .ay = 0, .b = block, .bx = 15, .by = 0, .scale_x = 2,
       .scale_y = 2, .collide = true},
      {.name = "apart at scale 0.5", .a = block, .ax = 0, .ay = 0, .b = block, .bx = 5, .by = 0, .scale_x = 0.5f,
       .scale_y = 0.5f, .collide = false},
      {.name = "one column shared at scale 0.5", .a = block, .ax = 0, .ay = 0, .b = block, .bx = 4, .by = 0,
       .scale_x = 0.5f, .scale_y = 0.5f, .collide = true},
      {.name = "wide and flat: overlap", .a = block, .ax = 0, .ay = 0, .b = block, .bx = 15, .by = 4, .scale_x = 2,
       .scale_y = 0.5f, .collide = true},
      {.name = "wide and flat: apart below", .a = block, .ax = 0, .ay = 0, .b = block, .bx = 15, .by = 5,
       .scale_x = 2, .scale_y = 0.5f, .collide = false},
      {.name = "narrow and tall: apart beside", .a = block, .ax = 0, .ay = 0, .b = block, .bx = 15, .by = 4,
       .scale_x = 0.5f, .scale_y = 2, .collide = false},
      {.name = "mirrored: one column shared", .a = block, .ax = 20, .ay = 0, .b = block, .bx = 29, .by = 0,
       .scale_x = -1, .collide = true},
      {.name = "mirrored: edges touching", .a = block, .ax = 20, .ay = 0, .b = block, .bx = 30, .by = 0,
       .scale_x = -1, .collide = false},
      // Boxes overlap, solid parts do not.
      {.name = "dot in the ring's hole", .a = ring, .ax = 50, .ay = 50, .b = dot, .bx = 52, .by = 47, .collide = false},
      {.name = "dot on the ring", .a = ring, .ax = 50, .ay = 50, .b = dot, .bx = 50, .by = 33, .collide = true},
      {.name = "dot in the hole, turned 37", .a = ring, .ax = 50, .ay = 50, .b = dot, .bx = 52, .by = 47,
       .rotation = 37, .collide = false},
      {.name = "rings' boxes overlap at the corners", .a = ring, .ax = 50, .ay = 50, .b = ring, .bx = 84, .by = 84,
       .collide = false},
      {.name = "alpha 127 is not solid", .a = faint, .ax = 0, .ay = 0, .b = block, .bx = 0, .by = 0, .collide = false},
      {.name = "alpha 128 is solid", .a = just_solid, .ax = 0, .ay = 0, .b = block, .bx = 0, .by = 0, .collide = true},
      {.name = "zero scale", .a = block, .ax = 0, .ay = 0, .b = block, .bx = 0, .by = 0, .scale_x = 0, .collide = false},
      {.name = "no picture", .a = nullptr, .ax = 0, .ay = 0, .b = block, .bx = 0, .by = 0, .collide = false},
  };
  // clang-format on
  for (const CollideCase& c : cases) {
    SCOPED_TRACE(c.name);
    platform::SetRotation(c.rotation);
    platform::SetScale(c.scale_x, c.scale_y);
    EXPECT_EQ(platform::ImagesCollide(c.a, c.ax, c.ay, 0, c.b, c.bx, c.by, 0), c.collide);
    EXPECT_EQ(platform::ImagesCollide(c.b, c.bx, c.by, 0, c.a, c.ax, c.ay, 0), c.collide) << "with a and b swapped";
  }
}

// ---- Random pictures and placements ----------------------------------------

class RandomPictures {
 public:
  RandomPictures(unsigned seed, int max_width, int max_height)
      : random_(seed), max_width_(max_width), max_height_(max_height) {}

  int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

  // Sizes across the 64-texel word boundary; sparse or dense alpha noise;
  // handles at the corner, the centre, or anywhere (fractional).
  Image Next() {
    const int width = Between(1, max_width_), height = Between(1, max_height_);
    const int density = Between(1, 30);
    std::vector<unsigned> alpha(static_cast<std::size_t>(width) * height);
    for (auto& a : alpha) a = static_cast<unsigned>(Between(0, 99) < density ? Between(128, 255) : Between(0, 127));
    float hx = 0, hy = 0;
    switch (Between(0, 2)) {
      case 1:
        hx = width * 0.5f, hy = height * 0.5f;
        break;
      case 2:
        hx = Between(-40, 4 * width) * 0.25f, hy = Between(-40, 4 * height) * 0.25f;
        break;
      default:
        break;
    }
    return Picture(width, height, hx, hy,
                   [&](int x, int y) { return alpha[static_cast<std::size_t>(y) * width + x] >= 128; });
  }

 private:
  std::mt19937 random_;
  int max_width_, max_height_;
};

TEST_F(CollideTest, UnturnedSearchAgreesWithTheGeneralOne) {
  RandomPictures pictures(20240611, 140, 50);  // wider than two mask words
  int collisions = 0;
  for (int trial = 0; trial < 2000; ++trial) {
    const Image a = pictures.Next(), b = pictures.Next();
    const platform::Placed pa{*a, pictures.Between(-20, 20), pictures.Between(-20, 20)};
    const platform::Placed pb{*b, pictures.Between(-60, 160), pictures.Between(-40, 60)};
    const bool fast = platform::SolidOverlapUnturned(pa, pb);
    ASSERT_EQ(fast, platform::SolidOverlapMapped(pa, pb, platform::TurnAndScale{})) << "trial " << trial;
    collisions += fast;
  }
  // Both outcomes must be well represented for the comparison to mean much.
  EXPECT_GT(collisions, 200);
  EXPECT_LT(collisions, 1800);
}

// Whether some pixel of a large area is solid in both pictures, testing every
// pixel against the definition with nothing skipped.
bool CollideByFullScan(const platform::Placed& a, const platform::Placed& b, const platform::TurnAndScale& linear) {
  const platform::Turn& turn = linear.turn;
  auto solid_at = [&](const platform::Placed& p, int px, int py) {
    const double dx = px + 0.5 - p.x, dy = py + 0.5 - p.y;
    const double tx = p.image.handle_x + (turn.cos * dx + turn.sin * dy) / linear.scale_x;
    const double ty = p.image.handle_y + (turn.cos * dy - turn.sin * dx) / linear.scale_y;
    if (!(tx >= 0 && tx < p.image.width && ty >= 0 && ty < p.image.height)) return false;
    return platform::AlphaOf(p.image.At(static_cast<int>(tx), static_cast<int>(ty))) >= 128;
  };
  for (int py = -400; py < 400; ++py) {
    for (int px = -400; px < 400; ++px) {
      if (solid_at(a, px, py) && solid_at(b, px, py)) return true;
    }
  }
  return false;
}

struct DrawnTurn {
  double degrees, sx, sy;
};

// Random trials of the general search against the full scan, with turns and
// scales drawn by `draw_turn`.
struct MappedCase {
  const char* name;
  unsigned seed;
  int max_side;  // small enough for the pictures to stay inside the full scan
  int trials;
  int spread;  // how far the second picture may stand from the origin
  DrawnTurn (*draw_turn)(RandomPictures& pictures, int trial);
  friend void PrintTo(const MappedCase& c, std::ostream* os) { *os << c.name; }
};

class MappedSearch : public CollideTest, public ::testing::WithParamInterface<MappedCase> {};

TEST_P(MappedSearch, MissesNoPixel) {
  const MappedCase& c = GetParam();
  RandomPictures pictures(c.seed, c.max_side, 50);
  int collisions = 0;
  for (int trial = 0; trial < c.trials; ++trial) {
    const Image a = pictures.Next(), b = pictures.Next();
    const DrawnTurn t = c.draw_turn(pictures, trial);
    const platform::TurnAndScale linear{platform::TurnOf(t.degrees), t.sx, t.sy};
    const platform::Placed pa{*a, pictures.Between(-30, 30), pictures.Between(-30, 30)};
    const platform::Placed pb{*b, pictures.Between(-c.spread, c.spread), pictures.Between(-c.spread, c.spread)};
    const bool found = platform::SolidOverlapMapped(pa, pb, linear);
    ASSERT_EQ(found, CollideByFullScan(pa, pb, linear))
        << "trial " << trial << ": " << t.degrees << " degrees, scale " << t.sx << " x " << t.sy;
    collisions += found;
  }
  EXPECT_GT(collisions, c.trials / 10);
  EXPECT_LT(collisions, c.trials * 9 / 10);
}

INSTANTIATE_TEST_SUITE_P(
    CollideTest, MappedSearch,
    ::testing::Values(
        // Multiples of 10 degrees, as the games turn, and any angle at all;
        // scales up to 2 either way.
        MappedCase{"TurnedAndScaled", 77, 70, 300, 50,
                   [](RandomPictures& p, int trial) {
                     const double degrees = trial % 2 ? p.Between(-36, 36) * 10 : p.Between(-3600, 3600) * 0.1;
                     return DrawnTurn{degrees, p.Between(-8, 8) * 0.25 + 0.125, p.Between(-8, 8) * 0.25 + 0.125};
                   }},
        // Scales up to 5, where the search skips runs of pixels and rows
        // that land on the same texels; quarter turns mostly.
        MappedCase{
            "LargeScales", 4242, 40, 200, 150,
            [](RandomPictures& p, int trial) {
              const double degrees = trial % 3 == 0 ? p.Between(-3600, 3600) * 0.1 : p.Between(-4, 4) * 90;
              return DrawnTurn{degrees, p.Between(4, 20) * 0.25 * (trial % 5 == 0 ? -1 : 1), p.Between(4, 20) * 0.25};
            }}),
    testing_support::NamedByItsName());

// Drawing and collision share this turn: whole quarter turns exact, also
// where fmod leaves a hair below zero that rounds up to a full turn.
TEST(TurnTest, QuarterTurnsAreExact) {
  struct Case {
    double degrees, cos, sin;
  };
  const Case cases[] = {{90, 0, 1}, {-90, 0, -1}, {-180, -1, 0}, {270, 0, -1}, {720, 1, 0}, {-1e-14, 1, 0}};
  for (const Case& c : cases) {
    const platform::Turn turn = platform::TurnOf(c.degrees);
    EXPECT_EQ(turn.cos, c.cos) << c.degrees << " degrees";
    EXPECT_EQ(turn.sin, c.sin) << c.degrees << " degrees";
  }
  EXPECT_TRUE((platform::TurnAndScale{platform::TurnOf(720), 1, 1}.IsIdentity()));
}

TEST(SolidMaskTest, ReadsSixtyFourTexelsFromAnyColumn) {
  const int width = 150;
  const Image picture = Picture(width, 2, 0, 0, [](int x, int y) { return (x * 7 + y) % 3 == 0; });
  const platform::SolidMask mask(*picture);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint64_t bits = mask.Bits64(x, y);
      for (int i = 0; i < 64; ++i) {
        const bool expected = x + i < width && (platform::AlphaOf(picture->At(x + i, y)) >= 128);
        ASSERT_EQ(((bits >> i) & 1) != 0, expected) << "column " << x << " + " << i << ", row " << y;
      }
    }
  }
}

}  // namespace
