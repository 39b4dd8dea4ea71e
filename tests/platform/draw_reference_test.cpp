// Pictures drawn on random placements and states, held against a slow
// double-precision rendering of the drawing rules; and the rasterizer's fast
// ways of drawing unturned pictures held against its general way. A failing
// case saves the frame drawn beside the frame expected.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "platform/platform_state.h"
#include "platform/raster.h"
#include "platform/raster_image_paths.h"
#include "tests/platform/draw_fixture.h"

namespace {

using draw_testing::DrawTest;
using draw_testing::kHeight;
using draw_testing::kWidth;
using platform::PackArgb;

// One drawing state for a picture: position, rotation in degrees, scale, tint, alpha and blend
// mode. The defaults draw the picture unturned, unscaled, untinted, opaque and with blend 3, which
// Reference treats as ordinary alpha mixing.
struct Placed {
  float x = 0, y = 0, rotation = 0, sx = 1, sy = 1;
  int red = 255, green = 255, blue = 255;
  float alpha = 1;
  int blend = 3;
};

// One line of text for failure messages that names every value of a random case.
std::string Describe(const platform::TImage& image, const Placed& p) {
  return std::to_string(image.width) + "x" + std::to_string(image.height) + " handle (" +
         std::to_string(image.handle_x) + ", " + std::to_string(image.handle_y) + ") at (" + std::to_string(p.x) +
         ", " + std::to_string(p.y) + ") rotation " + std::to_string(p.rotation) + " scale " + std::to_string(p.sx) +
         " x " + std::to_string(p.sy) + " colour " + std::to_string(p.red) + " " + std::to_string(p.green) + " " +
         std::to_string(p.blue) + " alpha " + std::to_string(p.alpha) + " blend " + std::to_string(p.blend);
}

// The drawing rules in double precision, pixel by pixel: the expected frame,
// and which pixels may go either way (centres within a hair of the picture's
// edge, samples within a hair of the alpha test's threshold).
struct Expected {
  // The whole frame after drawing; it starts as a copy of the frame before, so pixels the picture
  // misses keep their old value.
  std::vector<std::uint32_t> pixels;
  // One flag per pixel; the comparison skips every pixel flagged 1.
  std::vector<char> loose;
};

// Maps each screen pixel's centre back into texel space by the inverse turn and scale, samples
// bilinearly with clamped edges, then tints and blends. Example: unturned, scale 1, handle (0, 0),
// p.x = 10: pixel 10 has dx = 0.5, so u = 0.5, fu = 0, tx = 0 and ax = 0, which is exactly texel
// 0.
void Reference(const platform::FrameBuffer& before, const platform::TImage& image, const Placed& p, Expected& out) {
  out.pixels = before.Pixels();
  out.loose.assign(out.pixels.size(), 0);
  const double radians = p.rotation * std::numbers::pi / 180.0;
  const double c = std::cos(radians), s = std::sin(radians);
  // RandomPlacement draws alpha up to 1.3, so it is clamped here.
  const double alpha = std::clamp(static_cast<double>(p.alpha), 0.0, 1.0);
  const int w = image.width, h = image.height;
  // Bilinear neighbours past an edge repeat the edge texel rather than reading outside the
  // picture.
  const auto texel = [&](int x, int y) { return image.At(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1)); };
  constexpr double kHair = 1e-4;
  // Only pixels near the picture can change: its corners' bounding box.
  double left = before.width, right = 0, top = before.height, bottom = 0;
  // Forward-maps the four corners (scale about the handle, then turn, then move) to get the box
  // that holds every pixel the picture can touch.
  for (double cu : {0.0, static_cast<double>(w)}) {
    for (double cv : {0.0, static_cast<double>(h)}) {
      const double ex = (cu - image.handle_x) * p.sx, ey = (cv - image.handle_y) * p.sy;
      const double sx = p.x + c * ex - s * ey, sy = p.y + s * ex + c * ey;
      left = std::min(left, sx), right = std::max(right, sx);
      top = std::min(top, sy), bottom = std::max(bottom, sy);
    }
  }
  // A two-pixel margin absorbs rounding at the box's edges; clamping to the screen gives an empty
  // range for a picture that lies wholly off screen.
  const int x0 = std::max(0, static_cast<int>(std::floor(left)) - 2);
  const int x1 = std::min(before.width, static_cast<int>(std::ceil(right)) + 2);
  const int y0 = std::max(0, static_cast<int>(std::floor(top)) - 2);
  const int y1 = std::min(before.height, static_cast<int>(std::ceil(bottom)) + 2);
  for (int py = y0; py < y1; ++py) {
    for (int px = x0; px < x1; ++px) {
      const double dx = px + 0.5 - p.x, dy = py + 0.5 - p.y;
      // Turning (dx, dy) back by the angle and dividing by the scale inverts the forward map
      // above; a negative scale mirrors the picture.
      const double u = image.handle_x + (c * dx + s * dy) / p.sx;
      const double v = image.handle_y + (c * dy - s * dx) / p.sy;
      const std::size_t i = static_cast<std::size_t>(py) * before.width + px;
      const auto near = [&](double a, double b) { return std::abs(a - b) < kHair; };
      // Rounding in single precision can put such a centre on either side of the edge, so neither
      // answer counts as wrong.
      if (near(u, 0) || near(u, w) || near(v, 0) || near(v, h)) {
        out.loose[i] = 1;
        continue;
      }
      // Centres outside the picture leave the pixel as it was.
      if (!(u >= 0 && u < w && v >= 0 && v < h)) continue;
      // Subtracting half a texel makes texel centres sample exactly: u = 3.5 gives tx = 3 and ax =
      // 0.
      const double fu = u - 0.5, fv = v - 0.5;
      const int tx = static_cast<int>(std::floor(fu)), ty = static_cast<int>(std::floor(fv));
      const double ax = fu - tx, ay = fv - ty;
      double sample[4];  // b, g, r, a
      for (int k = 0; k < 4; ++k) {
        const auto channel = [&](std::uint32_t t) { return static_cast<double>((t >> (8 * k)) & 255); };
        const double upper = channel(texel(tx, ty)) * (1 - ax) + channel(texel(tx + 1, ty)) * ax;
        const double lower = channel(texel(tx, ty + 1)) * (1 - ax) + channel(texel(tx + 1, ty + 1)) * ax;
        sample[k] = upper * (1 - ay) + lower * ay;
      }
      // Coverage is the sampled texel alpha scaled by the state's alpha.
      const double a = sample[3] / 255 * alpha;
      const double tint[3] = {p.blue / 255.0, p.green / 255.0, p.red / 255.0};
      // Blend 1 is a threshold at one half, and a coverage this close to it may be rounded either
      // way.
      if (p.blend == 1 && std::abs(a - 0.5) < 0.01) {
        out.loose[i] = 1;
        continue;
      }
      // The result is always opaque, whatever the frame held before.
      std::uint32_t result = 0xff000000u;
      for (int k = 0; k < 3; ++k) {
        const double src = sample[k] * tint[k];
        double dst = (before.At(px, py) >> (8 * k)) & 255;
        if (p.blend == 1) {
          // Blend 1 writes the tinted texel at full strength, or leaves the pixel alone.
          if (a >= 0.5) dst = src;
        } else if (p.blend == 4) {
          // Blend 4 adds the weighted colour, saturating at 255.
          dst = std::min(255.0, dst + src * a);
        } else {
          dst = src * a + dst * (1 - a);
        }
        // Rounds to the nearest integer, so 127.5 becomes 128.
        result |= static_cast<std::uint32_t>(std::lround(dst)) << (8 * k);
      }
      out.pixels[i] = result;
    }
  }
}

// The largest channel difference between two pixels.
int Difference(std::uint32_t a, std::uint32_t b) {
  // The alpha byte counts too, since k runs over all four bytes.
  int most = 0;
  for (int k = 0; k < 32; k += 8)
    most = std::max(most, std::abs(static_cast<int>((a >> k) & 255) - static_cast<int>((b >> k) & 255)));
  return most;
}

// With holes, 30% of texels are clear, 20% are opaque and the rest have a random alpha; without
// holes every texel has a random alpha. Colour channels are always random.
platform::Image Noise(std::mt19937& random, int w, int h, bool with_holes) {
  platform::Image image = platform::New<platform::TImage>();
  image->source = "noise";
  image->width = w;
  image->height = h;
  image->texels.resize(static_cast<std::size_t>(w) * h);
  std::uniform_int_distribution<unsigned> byte(0, 255);
  std::uniform_int_distribution<int> percent(0, 99);
  for (std::uint32_t& t : image->texels) {
    const int kind = with_holes ? percent(random) : 99;
    const unsigned a = kind < 30 ? 0 : kind < 50 ? 255 : byte(random);
    t = PackArgb(a, byte(random), byte(random), byte(random));
  }
  return image;
}

// Random placements of four kinds: texels one to one with pixels, unturned
// and scaled (also mirrored), turned by a multiple of 90 degrees, turned
// freely; positions reach over the screen's edges.
Placed RandomPlacement(std::mt19937& random, platform::TImage& image, int kind) {
  std::uniform_real_distribution<float> unit(0, 1);
  const auto between = [&](float lo, float hi) { return lo + (hi - lo) * unit(random); };
  const auto scale = [&] {
    const float magnitudes[] = {0.1f, 0.3f, 0.5f, 1, 1.5f, 2, 3.7f, 12, 40};
    // A magnitude from the list, jittered by a factor of 0.8 to 1.25, so scales range from about
    // 0.08 to 50.
    float m = magnitudes[random() % std::size(magnitudes)] * between(0.8f, 1.25f);
    // One scale in four is negative, which mirrors the picture.
    return random() % 4 == 0 ? -m : m;
  };
  Placed p;
  // Fractional handles anywhere inside the picture; case 0 rounds them down.
  image.handle_x = between(0, static_cast<float>(image.width));
  image.handle_y = between(0, static_cast<float>(image.height));
  // Positions reach 40 pixels past each screen edge.
  p.x = between(-40, kWidth + 40);
  p.y = between(-40, kHeight + 40);
  switch (kind) {
    case 0:  // one to one
      // Whole handle and position, with the default rotation 0 and scale 1, make each texel land
      // exactly on one pixel.
      image.handle_x = std::floor(image.handle_x);
      image.handle_y = std::floor(image.handle_y);
      p.x = std::floor(p.x);
      p.y = std::floor(p.y);
      break;
    case 1: {
      // Multiples of 180 degrees keep the picture axis-aligned, including turns past a full
      // circle.
      const float turns[] = {0, 180, 360, -180, 540};
      p.rotation = turns[random() % std::size(turns)];
      p.sx = scale();
      p.sy = scale();
      break;
    }
    case 2:
      p.rotation = random() % 2 ? 90.0f : -90.0f;
      p.sx = scale();
      p.sy = scale();
      break;
    default:
      // Any angle, beyond a full turn either way.
      p.rotation = between(-400, 400);
      p.sx = scale();
      p.sy = scale();
      break;
  }
  const int blends[] = {1, 3, 4};
  p.blend = blends[random() % 3];
  p.alpha = between(0, 1.3f);
  p.red = static_cast<int>(random() % 256);
  p.green = static_cast<int>(random() % 256);
  p.blue = static_cast<int>(random() % 256);
  return p;
}

// Each of 120 cases draws a random picture over a noise background and compares every strict pixel
// with Reference, allowing a difference of 2 per channel.
TEST_F(DrawTest, PicturesMatchTheDrawingRulesOnRandomCases) {
  std::mt19937 random(20240611);
  // The background has no holes, so almost every screen pixel is changed by it.
  const platform::Image background = Noise(random, kWidth, kHeight, false);
  constexpr int kCases = 120;
  constexpr int kTolerance = 2;
  int worst_of_all = 0;
  platform::FrameBuffer before;
  Expected expected;
  for (int n = 0; n < kCases; ++n) {
    std::uniform_int_distribution<int> side(1, 24);
    const platform::Image picture = Noise(random, side(random), side(random), true);
    const Placed p = RandomPlacement(random, *picture, n % 4);

    // Neutral state for the background. Under blend 1, texels whose alpha is under one half leave
    // the previous case's pixels behind, so the reference must start from the captured frame and
    // not from the background.
    platform::SetRotation(0);
    platform::SetScale(1, 1);
    platform::SetAlpha(1);
    platform::SetColor(255, 255, 255);
    platform::SetBlend(1);
    platform::DrawImage(background, 0, 0);
    // Copied before the picture is drawn, because Screen() refers to the live frame.
    before = Screen();

    platform::SetRotation(p.rotation);
    platform::SetScale(p.sx, p.sy);
    platform::SetAlpha(p.alpha);
    platform::SetColor(p.red, p.green, p.blue);
    platform::SetBlend(p.blend);
    platform::DrawImage(picture, p.x, p.y);

    Reference(before, *picture, p, expected);
    const platform::FrameBuffer& after = Screen();
    int wrong = 0, worst = 0;
    const std::vector<std::uint32_t> got = after.Pixels();
    for (std::size_t i = 0; i < expected.pixels.size(); ++i) {
      if (expected.loose[i]) continue;
      const int d = Difference(got[i], expected.pixels[i]);
      worst = std::max(worst, d);
      // At most three pixels per case are reported one by one; the summary below gives the count.
      if (d > kTolerance && ++wrong <= 3)
        ADD_FAILURE() << Describe(*picture, p) << ": pixel (" << i % kWidth << ", " << i / kWidth << ") off by " << d;
    }
    if (wrong > 0) {
      ADD_FAILURE() << Describe(*picture, p) << ": " << wrong << " pixels off, worst by " << worst;
      // The expected frame at the screen's size, saved next to the frame drawn for comparison.
      platform::FrameBuffer wanted = after;
      wanted.Assign(after.width, after.height, expected.pixels);
      SaveFrames("case " + std::to_string(n), after, wanted);
    }
    worst_of_all = std::max(worst_of_all, worst);
  }
  // The largest difference seen in any case, kept in the test's recorded properties even when
  // everything passes.
  RecordProperty("worst_difference", worst_of_all);
}

// The drawing state of a placement, as the rasterizer takes it.
platform::DrawState StateOf(const Placed& p) {
  platform::DrawState state;
  state.red = p.red;
  state.green = p.green;
  state.blue = p.blue;
  // Clamped like Reference, since placements may carry alpha up to 1.3.
  state.alpha = std::clamp(p.alpha, 0.0f, 1.0f);
  state.blend = p.blend;
  return state;
}

platform::FrameBuffer NoiseFrame(std::mt19937& random, int width, int height) {
  platform::FrameBuffer frame;
  std::vector<std::uint32_t> noise(static_cast<std::size_t>(width) * height);
  // Opaque pixels of random colour.
  for (std::uint32_t& pixel : noise) pixel = 0xff000000u | (random() & 0xffffffu);
  frame.Assign(width, height, std::move(noise));
  return frame;
}

// How many pixels of two frames differ, the first few reported.
int DifferingPixels(const platform::FrameBuffer& got, const platform::FrameBuffer& want, const std::string& what) {
  // Pixels are compared exactly; both frames must be the same size.
  int wrong = 0;
  const std::vector<std::uint32_t> got_pixels = got.Pixels(), want_pixels = want.Pixels();
  for (std::size_t i = 0; i < got_pixels.size(); ++i) {
    if (got_pixels[i] != want_pixels[i] && ++wrong <= 3)
      ADD_FAILURE() << what << ": pixel (" << i % got.width << ", " << i / got.width << ") is " << std::hex
                    << got_pixels[i] << ", not " << want_pixels[i] << std::dec;
  }
  return wrong;
}

// The unturned ways (one-to-one copy, per-row filtering when magnified,
// per-pixel filtering from tables) against the general turned way, on the
// rasterizer itself: the same pixels, each within one step of 255.
TEST(RasterPathsTest, UnturnedWaysMatchTheGeneralWay) {
  namespace raster = platform::raster;
  // Kinds 0 and 1 only, so every placement is axis-aligned, and positions are scaled down to fit
  // the 320 x 240 frame.
  std::mt19937 random(77);
  const platform::FrameBuffer base = NoiseFrame(random, 320, 240);
  constexpr int kCases = 300;
  constexpr int kSavedCases = 5;  // the fast way's frame beside the general way's, for the first failing cases
  int saved = 0;
  for (int n = 0; n < kCases; ++n) {
    std::uniform_int_distribution<int> side(1, 30);
    const platform::Image picture = Noise(random, side(random), side(random), n % 3 != 0);
    Placed p = RandomPlacement(random, *picture, n % 2);
    p.x = p.x * 320 / kWidth;
    p.y = p.y * 240 / kHeight;
    // Rescaling made even-numbered positions fractional, so they are rounded down again to stay
    // one to one.
    if (n % 2 == 0) {
      p.x = std::floor(p.x);
      p.y = std::floor(p.y);
    }
    const raster::Ink ink = raster::Ink::From(StateOf(p));
    const auto placement =
        raster::Placement::Make(p.x, p.y, picture->handle_x, picture->handle_y, p.sx, p.sy, p.rotation);
    ASSERT_TRUE(placement.has_value());
    ASSERT_TRUE(placement->AxisAligned());
    const platform::RasterTexels& texels = platform::PreparedTexels(*picture);
    // Cases that draw nothing give no comparison and are skipped.
    if (ink.invisible || texels.Clear()) continue;

    // Both ways draw over the same noise, so any difference comes from the drawing itself.
    platform::FrameBuffer fast = base, general = base;
    raster::DrawAligned(fast, texels, *placement, ink);
    raster::DrawTurned(general, texels, *placement, ink);
    // One to one, both ways step by whole texels: no rounding can differ.
    const int tolerance = n % 2 == 0 ? 0 : 1;
    int wrong = 0;
    const std::vector<std::uint32_t> fast_pixels = fast.Pixels(), general_pixels = general.Pixels();
    for (std::size_t i = 0; i < fast_pixels.size(); ++i) {
      const int d = Difference(fast_pixels[i], general_pixels[i]);
      if (d > tolerance && ++wrong <= 3)
        ADD_FAILURE() << Describe(*picture, p) << ": pixel (" << i % 320 << ", " << i / 320 << ") differs by " << d;
    }
    EXPECT_EQ(wrong, 0) << Describe(*picture, p);
    // Only the first five failing cases are saved, to keep output small.
    if (wrong > 0 && ++saved <= kSavedCases)
      std::cout << testing_support::SaveComparison(fast, general, "RasterPathsTest.case_" + std::to_string(n)) << "\n";
  }
}

// Unscaled across at a fractional position, every column shares one filter
// fraction, and the fast ways filter each texel column once for two pixels:
// exactly the pixels of filtering every pixel on its own. Rows scaled,
// mirrored or not; pictures with transparent borders and holes; all inks.
TEST(RasterPathsTest, ShiftedPicturesMatchPerPixelFilteringExactly) {
  namespace raster = platform::raster;
  std::mt19937 random(4242);
  std::uniform_real_distribution<float> unit(0, 1);
  const platform::FrameBuffer base = NoiseFrame(random, 160, 120);
  const float row_scales[] = {1, 1, 0.5f, 2.3f, -1};
  constexpr int kCases = 300;
  for (int n = 0; n < kCases; ++n) {
    std::uniform_int_distribution<int> side(1, 40);
    const platform::Image picture = Noise(random, side(random), side(random), n % 3 != 0);
    if (n % 4 == 0) {  // a transparent frame around the picture, as a glow has
      for (int y = 0; y < picture->height; ++y)
        for (int x = 0; x < picture->width; ++x)
          if (x < 2 || y < 3 || x >= picture->width - 4) picture->texels[y * picture->width + x] &= 0x00ffffffu;
    }
    Placed p;
    p.x = -20 + 200 * unit(random);
    p.y = -20 + 160 * unit(random);
    // One case in five sits on a whole row, exercising unfiltered rows.
    if (n % 5 == 0) p.y = std::floor(p.y);
    p.sy = row_scales[n % std::size(row_scales)];
    // A whole handle with a fractional x gives every column the same filter fraction, the
    // condition the fast ways rely on.
    picture->handle_x = std::floor(unit(random) * static_cast<float>(picture->width));
    picture->handle_y = unit(random) * static_cast<float>(picture->height);
    const int blends[] = {1, 3, 4};
    p.blend = blends[random() % 3];
    p.alpha = n % 7 == 0 ? 1.0f : unit(random);
    p.red = n % 2 ? 255 : static_cast<int>(random() % 256);
    p.green = n % 2 ? 255 : static_cast<int>(random() % 256);
    p.blue = static_cast<int>(random() % 256);
    const raster::Ink ink = raster::Ink::From(StateOf(p));
    // Scale 1 across and no turn, so only the row scale varies.
    const auto placement = raster::Placement::Make(p.x, p.y, picture->handle_x, picture->handle_y, 1, p.sy, 0);
    ASSERT_TRUE(placement.has_value());
    const platform::RasterTexels& texels = platform::PreparedTexels(*picture);
    if (ink.invisible || texels.Clear()) continue;

    platform::FrameBuffer fast = base, per_pixel = base;
    raster::DrawAligned(fast, texels, *placement, ink);
    // Forcing the per-pixel way gives the reference result from the same rasterizer.
    raster::DrawAligned(per_pixel, texels, *placement, ink, raster::AlignedWay::kPerPixel);
    EXPECT_EQ(DifferingPixels(fast, per_pixel, Describe(*picture, p)), 0);
  }
}

// The four-pixel ways (AVX2) and the eight-pixel ones (AVX-512) against the
// two-pixel ones, on one-to-one, shifted, magnified and turned placements of
// every ink: the very same pixels.
TEST(RasterPathsTest, WiderWaysMatchTwoPixelWaysExactly) {
  namespace raster = platform::raster;
  // References to the global lane switches; each case flips them to force a width and leaves them
  // as found.
  bool& wide = platform::State().lanes.wide;
  bool& wider = platform::State().lanes.wider;
  if (!wide) GTEST_SKIP() << "this processor has no AVX2";
  const bool eight_pixels = wider;
  std::mt19937 random(9090);
  std::uniform_real_distribution<float> unit(0, 1);
  const platform::FrameBuffer base = NoiseFrame(random, 160, 120);
  constexpr int kCases = 400;
  for (int n = 0; n < kCases; ++n) {
    std::uniform_int_distribution<int> side(1, 40);
    const platform::Image picture = Noise(random, side(random), side(random), n % 3 != 0);
    Placed p;
    p.x = -20 + 200 * unit(random);
    p.y = -20 + 160 * unit(random);
    picture->handle_x = std::floor(unit(random) * static_cast<float>(picture->width));
    picture->handle_y = std::floor(unit(random) * static_cast<float>(picture->height));
    // Case kinds by n: one to one, magnified, freely turned, and quarter turns.
    if (n % 3 == 0) p.x = std::floor(p.x), p.y = std::floor(p.y);               // one to one
    if (n % 6 == 1) p.sx = 2 + 10 * unit(random), p.sy = 1 + 5 * unit(random);  // magnified
    if (n % 3 == 2)
      p.rotation = -400 + 800 * unit(random), p.sx = 0.3f + 3 * unit(random), p.sy = 0.3f + 3 * unit(random);
    if (n % 9 == 8) p.rotation = n % 2 ? 90.0f : 270.0f;  // turned, yet u constant along a row
    const int blends[] = {1, 3, 4};
    p.blend = blends[random() % 3];
    p.alpha = n % 5 == 0 ? 1.0f : unit(random);
    const bool white = n % 3 == 0;
    p.red = white ? 255 : static_cast<int>(random() % 256);
    p.green = white ? 255 : static_cast<int>(random() % 256);
    p.blue = white ? 255 : static_cast<int>(random() % 256);
    const raster::Ink ink = raster::Ink::From(StateOf(p));
    const auto placement =
        raster::Placement::Make(p.x, p.y, picture->handle_x, picture->handle_y, p.sx, p.sy, p.rotation);
    ASSERT_TRUE(placement.has_value());
    const platform::RasterTexels& texels = platform::PreparedTexels(*picture);
    if (ink.invisible || texels.Clear()) continue;
    // Picks the aligned or the turned path the same way for every width, so both frames take the
    // same path.
    const auto draw = [&](platform::FrameBuffer& frame) {
      if (placement->AxisAligned()) {
        raster::DrawAligned(frame, texels, *placement, ink);
      } else {
        raster::DrawTurned(frame, texels, *placement, ink);
      }
    };

    platform::FrameBuffer eight = base, four = base, two = base;
    // With both switches off, only the two-pixel ways run.
    wide = false, wider = false;
    draw(two);
    wide = true;
    draw(four);
    EXPECT_EQ(DifferingPixels(four, two, "four pixels a step: " + Describe(*picture, p)), 0);
    // Restores the eight-pixel switch as found; without AVX-512 the case ends after the four-pixel
    // check.
    wider = eight_pixels;
    if (!eight_pixels) continue;
    draw(eight);
    EXPECT_EQ(DifferingPixels(eight, two, "eight pixels a step: " + Describe(*picture, p)), 0);
  }
}

// Clearing sets every pixel to the opaque colour, whatever the frame's width
// leaves after the widest stores, at every lane width this processor has.
TEST(RasterPathsTest, ClearSetsEveryPixelAtEveryWidth) {
  bool& wide = platform::State().lanes.wide;
  bool& wider = platform::State().lanes.wider;
  const bool four_pixels = wide, eight_pixels = wider;
  struct Width {
    bool wide, wider;
    const char* name;
  };
  // Each entry enables only what the processor has, so the first always tests the narrowest
  // stores.
  const Width widths[] = {{false, false, "four pixels a store"},
                          {four_pixels, false, "eight pixels a store"},
                          {four_pixels, eight_pixels, "sixteen pixels a store"}};
  std::mt19937 random(5);
  // Widths just below, at and above 16, so every remainder after the widest stores is covered.
  for (const int width : {1, 15, 16, 17, 33, 1000}) {
    for (const Width& stores : widths) {
      platform::FrameBuffer frame = NoiseFrame(random, width, 3);
      wide = stores.wide, wider = stores.wider;
      platform::RasterClear(frame, 0x12345678u);
      // Restored at once, so later tests and entries see the processor's own setting.
      wide = four_pixels, wider = eight_pixels;
      const std::vector<std::uint32_t> pixels = frame.Pixels();
      const auto wrong =
          std::count_if(pixels.begin(), pixels.end(), [](std::uint32_t pixel) { return pixel != 0xff345678u; });
      EXPECT_EQ(wrong, 0) << "width " << width << ", " << stores.name;
    }
  }
}

}  // namespace
