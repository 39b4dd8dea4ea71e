// Drawing through the public operations on the headless backend: clearing,
// pictures (tint, opacity, blend modes, turning, scaling, clipping), lines
// and text, checked on the frame's pixels and, where the fault would show
// there, on the draw-call log.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/font.h"
#include "tests/platform/draw_fixture.h"

namespace {

using draw_testing::DrawTest;
using draw_testing::kHeight;
using draw_testing::kWidth;
using draw_testing::Rgb;
using draw_testing::Solid;
using platform::PackArgb;
using Pixels = std::set<std::pair<int, int>>;

// The background colour that Changed and ExpectChanged compare against, and the colour an unlit
// pixel must keep.
constexpr Rgb kBlack{0, 0, 0};

// ---- Clearing ----------------------------------------------------------------

TEST_F(DrawTest, ClsUsesTheClearColourCurrentAtTheCall) {
  // Nothing has set a clear colour yet, so this Cls must clear to black.
  platform::Cls();
  ExpectPixel(0, 0, kBlack, 0, "black after Graphics");

  // The change shows only at the next Cls: the pixel checked before it still holds the earlier
  // black.
  platform::SetClsColor(10, 20, 30);
  ExpectPixel(500, 400, kBlack, 0, "SetClsColor alone clears nothing");
  platform::Cls();
  // The corner pixels, written as literals for a 1024 by 768 frame, and its centre, so the clear
  // reaches every edge.
  for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {1023, 0}, {0, 767}, {1023, 767}, {512, 384}})
    ExpectPixel(x, y, {10, 20, 30}, 0, "cleared");

  // Each channel is clamped on its own: 300 becomes 255, -5 becomes 0 and 128 stays, giving (255,
  // 0, 128).
  platform::SetClsColor(300, -5, 128);  // channels clamp to 0..255
  platform::Cls();
  ExpectPixel(3, 4, {255, 0, 128}, 0, "clamped clear colour");
}

TEST_F(DrawTest, DrawLogRecordsTheClearColourOfEachCls) {
  // Recording is switched on, then the log is emptied, so only the two Cls calls below are
  // counted.
  platform::headless::RecordDrawCalls(true);
  platform::headless::ClearDrawCalls();
  platform::Cls();
  platform::SetClsColor(50, 100, 100);
  platform::Cls();
  // The log is copied into calls before recording stops, and the checks read only that copy.
  const platform::DrawLog calls = platform::headless::DrawCalls();
  platform::headless::RecordDrawCalls(false);
  ASSERT_EQ(calls.size(), 2u);
  // PackArgb takes alpha first, then red, green and blue, so the default clear is opaque black.
  EXPECT_EQ(calls[0].clear_colour, PackArgb(255, 0, 0, 0)) << "black before any SetClsColor";
  EXPECT_EQ(calls[1].clear_colour, PackArgb(255, 50, 100, 100));
}

// A background colour that no draw below produces, so any pixel a draw touched would show.
TEST_F(DrawTest, WithPixelsOffEveryDrawIsLoggedAndNoPixelChanges) {
  Background(10, 20, 30);
  const platform::Image square = Solid(8, 8, PackArgb(255, 255, 255, 255));
  const auto draw_all = [&] {
    platform::SetClsColor(200, 0, 0);
    platform::Cls();
    platform::DrawImage(square, 100, 100);
    platform::DrawLine(0, 0, 50, 50);
    platform::DrawText("AB", 300, 300);
  };
  // Background ran before recording was switched on, so the log holds only the draws made from
  // here on.
  platform::headless::RecordDrawCalls(true);
  // With pixels off the draws are still logged, but none of them may write to the frame.
  platform::headless::DrawPixels(false);
  draw_all();
  // One entry for each of the four draws in draw_all.
  EXPECT_EQ(platform::headless::DrawCalls().size(), 4u);
  // One point for each draw: the clear at a corner and far out, the inside of the square at (100,
  // 100), a point on the line, and a point inside the text's first cell.
  for (const auto& [x, y] : {std::pair{0, 0}, {104, 104}, {25, 25}, {302, 305}, {1000, 700}})
    EXPECT_EQ(At(x, y), (Rgb{10, 20, 30})) << x << ", " << y;

  // The same draws with pixels back on: the 8 by 8 square covers (104, 104), and the red clear
  // shows wherever nothing else was drawn.
  platform::headless::DrawPixels(true);
  draw_all();
  // Recording stays on during this second run, which shows that logging does not stop the pixels
  // from being drawn.
  platform::headless::RecordDrawCalls(false);
  EXPECT_EQ(At(104, 104), (Rgb{255, 255, 255}));
  EXPECT_EQ(At(1000, 700), (Rgb{200, 0, 0}));
}

// ---- Pictures: tint, opacity and blend modes ---------------------------------

struct BlendCase {
  // Names the case in failure messages.
  const char* name;
  // The one colour of the whole picture, packed as alpha, red, green, blue.
  std::uint32_t texel;
  // The tint set with SetColor, which multiplies the texel channel by channel.
  Rgb colour;
  // The opacity set with SetAlpha.
  float alpha;
  // The SetBlend mode: going by the case names, 1 is the alpha-tested mask, 3 alpha blending and 4
  // additive.
  int blend;
  Rgb background;
  // Worked case "texel alpha times opacity": 102/255 is 0.4, times 0.5 gives 0.2, so red is 255 ×
  // 0.2 = 51 and blue is 200 × 0.8 = 160.
  Rgb expected;
};

// Each case is drawn by every drawing path (one to one, magnified, shrunk,
// turned, mirrored); the checked pixel lies well inside the picture, where
// filtering a one-colour picture gives that colour back.
TEST_F(DrawTest, TintOpacityAndBlendModes) {
  // clang-format off
  const BlendCase cases[] = {
      {"alpha: opaque texel, tinted", PackArgb(255, 255, 255, 255), {255, 128, 0}, 1, 3, {0, 0, 255}, {255, 128, 0}},
      {"alpha: half opacity", PackArgb(255, 200, 100, 50), {255, 255, 255}, 0.5f, 3, {0, 0, 0}, {100, 50, 25}},
      {"alpha: texel alpha times opacity", PackArgb(102, 255, 0, 0), {255, 255, 255}, 0.5f, 3, {0, 0, 200},
       {51, 0, 160}},
      {"alpha: tint and opacity together", PackArgb(255, 200, 200, 200), {128, 255, 0}, 0.25f, 3, {100, 100, 100},
       {100, 125, 75}},
      {"alpha: zero opacity draws nothing", PackArgb(255, 255, 255, 255), {255, 255, 255}, 0, 3, {7, 8, 9}, {7, 8, 9}},
      {"additive", PackArgb(255, 200, 100, 0), {255, 255, 255}, 0.5f, 4, {100, 100, 100}, {200, 150, 100}},
      {"additive saturates", PackArgb(255, 200, 200, 200), {255, 255, 255}, 1, 4, {100, 60, 0}, {255, 255, 200}},
      {"additive: tint and texel alpha", PackArgb(128, 255, 255, 255), {0, 255, 255}, 1, 4, {10, 10, 10},
       {10, 138, 138}},
      {"mask keeps a solid texel as it is", PackArgb(200, 10, 20, 30), {255, 255, 255}, 1, 1, {90, 90, 90},
       {10, 20, 30}},
      {"mask: tinted, no blending at opacity 0.6", PackArgb(255, 255, 255, 255), {255, 0, 128}, 0.6f, 1,
       {90, 90, 90}, {255, 0, 128}},
      {"mask: texel alpha 128 passes", PackArgb(128, 10, 20, 30), {255, 255, 255}, 1, 1, {90, 90, 90}, {10, 20, 30}},
      {"mask: texel alpha 127 fails", PackArgb(127, 10, 20, 30), {255, 255, 255}, 1, 1, {90, 90, 90}, {90, 90, 90}},
      {"mask: opacity 0.4 fails", PackArgb(255, 10, 20, 30), {255, 255, 255}, 0.4f, 1, {90, 90, 90}, {90, 90, 90}},
  };
  // clang-format on
  struct Way {
    // The name is added to each failure label.
    const char* name;
    // The draw position, the turn in degrees and the horizontal and vertical scale.
    float x, y, rotation, sx, sy;
  };
  // clang-format off
  const Way ways[] = {
      {"one to one", 100, 100, 0, 1, 1},     {"magnified", 100.3f, 100.7f, 0, 3, 2.5f},
      {"shrunk", 100, 100, 0, 0.5f, 0.5f},   {"turned", 100, 100, 30, 1, 1},
      {"mirrored", 100, 100, 0, -2, 2},      {"turned 180", 100.5f, 100.25f, 180, 1.5f, 1},
  };
  // clang-format on
  for (const BlendCase& c : cases) {
    // An 8 by 8 picture with its handle at (4, 4), its centre. Drawn at (100, 100), every way
    // keeps that pixel inside the picture, even the shrunk one, which covers 98 to 102.
    const platform::Image picture = Solid(8, 8, c.texel, 4, 4);
    for (const Way& way : ways) {
      // Rotation, scale, tint, opacity and blend stay set between draws, so each one is set again
      // for every way and case.
      Background(c.background.r, c.background.g, c.background.b);
      platform::SetColor(c.colour.r, c.colour.g, c.colour.b);
      platform::SetAlpha(c.alpha);
      platform::SetBlend(c.blend);
      platform::SetRotation(way.rotation);
      platform::SetScale(way.sx, way.sy);
      platform::DrawImage(picture, way.x, way.y);
      // Worked mask case: opacity 0.6 times 255 is 153, which passes the test, so the tinted
      // colour is written without any blending. At opacity 0.4 the value is 102, which fails, and
      // the background stays.
      ExpectPixel(100, 100, c.expected, 1, std::string(c.name) + " / " + way.name);
    }
  }
}

// The value SetAlpha clamps to is checked twice: in the draw log and in the pixel it produces.
TEST_F(DrawTest, AlphaIsClampedToZeroToOne) {
  struct Case {
    // The value passed to SetAlpha.
    float set;
    // The alpha the log must record after clamping.
    float logged;
    int expected;  // white over black
  };
  // Out-of-range values clamp to the nearest end, so 7 acts as 1 and -3 as 0. At 0.5, white over
  // black gives 127.5, expected as 128.
  const Case cases[] = {{1.5f, 1, 255}, {7, 1, 255}, {1, 1, 255}, {0.5f, 0.5f, 128}, {-0.5f, 0, 0}, {-3, 0, 0}};
  const platform::Image white = Solid(4, 4, PackArgb(255, 255, 255, 255));
  // Alpha blending, so the opacity shows up in the pixel's grey level.
  platform::SetBlend(3);
  platform::headless::RecordDrawCalls(true);
  for (const Case& c : cases) {
    // The log is emptied on each pass, so every case sees only its own entries.
    platform::headless::ClearDrawCalls();
    Background(0, 0, 0);
    platform::SetAlpha(c.set);
    platform::DrawImage(white, 10, 10);
    const std::string label = "SetAlpha(" + std::to_string(c.set) + ")";
    // Background adds the first entry, so the picture's entry is at index 1.
    ASSERT_EQ(platform::headless::DrawCalls().size(), 2u);
    EXPECT_EQ(platform::headless::DrawCalls()[1].state.alpha, c.logged) << label;
    ExpectPixel(11, 11, {c.expected, c.expected, c.expected}, 1, label);
  }
}

// ---- Pictures: turning and scaling ---------------------------------------------

// A 40x4 bar with its handle at the middle of its left end points along the
// turned x axis: clockwise on the screen for positive angles.
TEST_F(DrawTest, RotationTurnsClockwiseAboutTheHandle) {
  // Handle at (0, 2), the middle of the left end. The bar reaches 40 pixels along its own x axis
  // and 2 pixels either side of it.
  const platform::Image bar = Solid(40, 4, PackArgb(255, 255, 255, 255), 0, 2);
  const Rgb white{255, 255, 255};
  // Includes 450, which must act as 90, and negative angles, which turn the other way.
  for (float degrees : {0.0f, 90.0f, 180.0f, 270.0f, -90.0f, 45.0f, 30.0f, 450.0f, -135.0f}) {
    Background(0, 0, 0);
    platform::SetRotation(degrees);
    platform::DrawImage(bar, 200, 200);
    // Converts degrees to radians for the expected positions worked out below.
    const double radians = degrees * std::numbers::pi / 180.0;
    // Maps a point in the bar's own frame to the screen. With y pointing down, a positive angle
    // moves +x toward +y: at 90 degrees the tip at 30 along lands at (200, 230).
    const auto point = [&](double along, double across) {
      return std::pair<int, int>{
          static_cast<int>(std::floor(200 + along * std::cos(radians) - across * std::sin(radians))),
          static_cast<int>(std::floor(200 + along * std::sin(radians) + across * std::cos(radians)))};
    };
    const std::string label = "rotation " + std::to_string(degrees);
    // 30 along lies well inside the 40-pixel bar.
    const auto [tip_x, tip_y] = point(30, 0);
    ExpectPixel(tip_x, tip_y, white, 0, label + ": the tip");
    // 30 behind the handle is outside the bar, since the bar only extends forward from its left
    // end.
    const auto [back_x, back_y] = point(-30, 0);
    ExpectPixel(back_x, back_y, kBlack, 0, label + ": behind the handle");
    // The counter-clockwise turn of the tip.
    const auto ccw_x = static_cast<int>(std::floor(200 + 30 * std::cos(radians)));
    // The tip as if it had turned the other way. At 90 degrees this is (200, 170), which must stay
    // dark.
    const auto ccw_y = static_cast<int>(std::floor(200 - 30 * std::sin(radians)));
    // Near 0 or 180 degrees the two turns land close together or on the same spot, so the check
    // runs only where the sine is large enough to set them apart.
    if (std::abs(std::sin(radians)) > 0.1) ExpectPixel(ccw_x, ccw_y, kBlack, 0, label + ": counter-clockwise");
  }
}

// The two halves show which way the picture turned. The count of changed pixels shows that it
// turned in place.
TEST_F(DrawTest, PictureTurnsAboutItsHandle) {
  // Left half red, right half blue, handle at the centre.
  const platform::Image picture = Solid(20, 20, PackArgb(255, 0, 0, 255), 10, 10);
  // The left ten columns of each row are painted red. The texels are stored row by row, so texel
  // (x, y) is at index y × 20 + x.
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 10; ++x) picture->texels[static_cast<std::size_t>(y) * 20 + x] = PackArgb(255, 255, 0, 0);
  // Worked case at 90 degrees: a red point 8 left of the handle turns to 8 above it, so red is at
  // (300, 292).
  const Rgb red{255, 0, 0}, blue{0, 0, 255};
  struct Case {
    float degrees;
    std::pair<int, int> red_at, blue_at;
  };
  // clang-format off
  const Case cases[] = {
      {0, {292, 300}, {307, 300}},
      {180, {307, 300}, {292, 300}},
      {90, {300, 292}, {300, 307}},  // the left half turns up
      {-90, {300, 307}, {300, 292}},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Each angle is drawn over a fresh black frame.
    Background(0, 0, 0);
    platform::SetRotation(c.degrees);
    platform::DrawImage(picture, 300, 300);
    // Names the angle in failure messages.
    const std::string label = "rotation " + std::to_string(c.degrees);
    ExpectPixel(c.red_at.first, c.red_at.second, red, 0, label);
    ExpectPixel(c.blue_at.first, c.blue_at.second, blue, 0, label);
    // The covered square stays where it was: [290, 310) both ways.
    EXPECT_EQ(Changed(280, 280, 320, 320, kBlack).size(), 400u) << label;
  }
}

// The picture has no handle given, and at scale 1 it covers [100, 110), so its handle is its
// top-left corner. Scaling stretches away from that corner, and a negative factor flips the
// picture to the other side of it.
TEST_F(DrawTest, ScaleStretchesFromTheHandleAndMirrors) {
  struct Case {
    float sx, sy;
    // Worked case: scale 2 by -0.5 covers x 100 to 120 and y 95 to 100. Zero on either axis covers
    // nothing.
    int x0, y0, x1, y1;  // the covered rectangle [x0, x1) x [y0, y1)
  };
  // clang-format off
  const Case cases[] = {
      {1, 1, 100, 100, 110, 110},   {3, 2, 100, 100, 130, 120},  {0.5f, 0.5f, 100, 100, 105, 105},
      {-1, 1, 90, 100, 100, 110},   {2, -0.5f, 100, 95, 120, 100}, {-1, -1, 90, 90, 100, 100},
      {0, 1, 0, 0, 0, 0},           {1, 0, 0, 0, 0, 0},
  };
  // clang-format on
  const platform::Image picture = Solid(10, 10, PackArgb(255, 255, 255, 255));
  // Each case is drawn over a fresh black frame.
  for (const Case& c : cases) {
    Background(0, 0, 0);
    platform::SetScale(c.sx, c.sy);
    platform::DrawImage(picture, 100, 100);
    // Built from the case's rectangle: every pixel in [x0, x1) by [y0, y1).
    Pixels expected;
    for (int y = c.y0; y < c.y1; ++y)
      for (int x = c.x0; x < c.x1; ++x) expected.insert({x, y});
    const std::string label = "scale " + std::to_string(c.sx) + " x " + std::to_string(c.sy);
    // The window from 50 to 200 takes in every covered rectangle, so a stray pixel anywhere around
    // the picture fails the case.
    ExpectChanged(50, 50, 200, 200, kBlack, expected, {255, 255, 255}, label);
  }
}

// ---- Lines ---------------------------------------------------------------------

TEST_F(DrawTest, DrawLinePlotsFromStartToTurnedAndScaledEnd) {
  // Each case is one line and the exact set of pixels it must light.
  struct Case {
    const char* name;
    float x1, y1, x2, y2;
    float rotation, sx, sy;
    // 1 includes the end pixel, 0 leaves it out.
    int last_pixel;
    // The expected pixels, in drawing order.
    std::vector<std::pair<int, int>> expected;
  };
  // clang-format off
  const Case cases[] = {
      {"horizontal, end included", 10, 10, 15, 10, 0, 1, 1, 1, {{10, 10}, {11, 10}, {12, 10}, {13, 10}, {14, 10}, {15, 10}}},
      {"horizontal, end left out", 10, 10, 15, 10, 0, 1, 1, 0, {{10, 10}, {11, 10}, {12, 10}, {13, 10}, {14, 10}}},
      {"vertical, upwards", 20, 30, 20, 27, 0, 1, 1, 1, {{20, 30}, {20, 29}, {20, 28}, {20, 27}}},
      {"diagonal", 10, 10, 13, 13, 0, 1, 1, 1, {{10, 10}, {11, 11}, {12, 12}, {13, 13}}},
      {"shallow, between pixel corners", 0.5f, 0.5f, 4.5f, 2.5f, 0, 1, 1, 1,
       {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
      {"zero length with last pixel", 7.5f, 8.5f, 7.5f, 8.5f, 0, 1, 1, 1, {{7, 8}}},
      {"zero length without last pixel", 7.5f, 8.5f, 7.5f, 8.5f, 0, 1, 1, 0, {}},
      {"turned 90: points down", 10, 10, 14, 10, 90, 1, 1, 1, {{10, 10}, {10, 11}, {10, 12}, {10, 13}, {10, 14}}},
      {"scaled", 10, 10, 13, 10, 0, 2, 5, 1, {{10, 10}, {11, 10}, {12, 10}, {13, 10}, {14, 10}, {15, 10}, {16, 10}}},
      {"turned 180 and scaled", 10, 10, 12, 10, 180, 2, 1, 1, {{10, 10}, {9, 10}, {8, 10}, {7, 10}, {6, 10}}},
  };
  // clang-format on
  const Rgb white{255, 255, 255};
  // The line's end is moved from its start by the turn and scale. Scaled by 2, the offset (3, 0)
  // becomes (6, 0), ending at x 16. The vertical factor of 5 has no effect because the offset has
  // no y part.
  for (const Case& c : cases) {
    // Each case is drawn over a fresh black frame.
    Background(0, 0, 0);
    platform::SetRotation(c.rotation);
    platform::SetScale(c.sx, c.sy);
    // Worked shallow case: 4 steps along x, minor value 0.5 + 2 × (k / 4), floored. That gives
    // rows 0, 1, 1, 2 for k = 0 to 3, and the end's floor(2.5) = 2 for k = 4.
    platform::DrawLine(c.x1, c.y1, c.x2, c.y2, c.last_pixel);
    const Pixels expected(c.expected.begin(), c.expected.end());
    // No pixel other than the expected ones may change in the window.
    ExpectChanged(0, 0, 40, 40, kBlack, expected, white, c.name);
    // Each expected pixel must also be exactly white.
    for (const auto& [x, y] : expected) ExpectPixel(x, y, white, 0, c.name);
  }
}

// The turn and scale act only when the line is plotted: the log keeps the four coordinates exactly
// as passed, along with the rotation that was current.
TEST_F(DrawTest, DrawLineLogsThePointsAsGiven) {
  platform::headless::RecordDrawCalls(true);
  platform::SetRotation(90);
  platform::SetScale(2, 2);
  platform::DrawLine(10, 20, 30, 40, 1);
  // Recording was just switched on and nothing else was drawn, so the line is the only entry.
  ASSERT_EQ(platform::headless::DrawCalls().size(), 1u);
  const platform::DrawCall& call = platform::headless::DrawCalls()[0];
  EXPECT_EQ(call.kind, platform::DrawCall::Kind::Line);
  EXPECT_EQ(std::vector<float>({call.x, call.y, call.x2, call.y2}), std::vector<float>({10, 20, 30, 40}));
  EXPECT_EQ(call.state.rotation, 90);
}

// A line's pixel is blended from its colour and opacity, just as a picture's is.
TEST_F(DrawTest, LineTintOpacityAndBlend) {
  struct Case {
    const char* name;
    Rgb colour;
    float alpha;
    int blend;
    // Worked alpha case: 255 × 0.5 + 50 = 177.5, expected as 178. Green is 0 + 50 and blue is 100
    // + 50.
    Rgb expected;  // over (100, 100, 100)
  };
  // clang-format off
  const Case cases[] = {
      {"alpha blending", {255, 0, 200}, 0.5f, 3, {178, 50, 150}},
      {"additive", {255, 0, 200}, 0.5f, 4, {228, 100, 200}},
      {"alpha-tested, opaque enough", {255, 0, 200}, 0.5f, 1, {255, 0, 200}},
      {"alpha-tested, too faint", {255, 0, 200}, 0.49f, 1, {100, 100, 100}},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Each case is drawn over the same grey.
    Background(100, 100, 100);
    platform::SetColor(c.colour.r, c.colour.g, c.colour.b);
    platform::SetAlpha(c.alpha);
    platform::SetBlend(c.blend);
    // A horizontal line from x 5 to 50; the checked pixel (20, 5) is well inside it.
    platform::DrawLine(5, 5, 50, 5, 1);
    // At opacity 0.5 the alpha-tested line is drawn in its full colour, and at 0.49 it is not
    // drawn at all, so the cut-off lies between the two.
    ExpectPixel(20, 5, c.expected, 1, c.name);
  }
}

// ---- Text ----------------------------------------------------------------------

// Whether the centre of pixel (px, py) lies on a set glyph bit of `text` drawn
// with its corner at (x, y), turned by `degrees` and scaled. Unturned, the
// arithmetic is exact and a centre on a bit's left or top edge belongs to
// the bit; turned, nullopt when the centre lies within a hair of an edge,
// where either answer is right.
std::optional<bool> TextCovers(const std::string& text, double x, double y, double sx, double sy, double degrees,
                               int px, int py) {
  // Works out the expected answer by turning the pixel centre back into the text's own frame: the
  // inverse of the clockwise turn, then dividing by the scale.
  const double radians = degrees * std::numbers::pi / 180.0;
  // With no turn, exact 1 and 0 are used instead of cos and sin, so the unturned arithmetic has no
  // rounding at all.
  const double c = degrees == 0 ? 1 : std::cos(radians), s = degrees == 0 ? 0 : std::sin(radians);
  // The offset of the pixel centre from the text's corner.
  const double dx = px + 0.5 - x, dy = py + 0.5 - y;
  // u runs along the text in glyph columns and v runs down in glyph rows. Worked: sx = 2 and a
  // centre 5.5 to the right gives u = 2.75, which is column 2 of the first character.
  const double u = (c * dx + s * dy) / sx, v = (c * dy - s * dx) / sy;
  constexpr double kHair = 1e-6;
  // Only turned text gets the edge allowance. Unturned centres are exact, so a centre on a left or
  // top edge falls inside that bit.
  if (degrees != 0 && (std::abs(u - std::round(u)) < kHair || std::abs(v - std::round(v)) < kHair)) return std::nullopt;
  // Cells are 8 columns by 16 rows for each character. Written as a negation, the test also
  // returns false for NaN.
  if (!(u >= 0 && u < 8.0 * text.size() && v >= 0 && v < 16)) return false;
  const int column = static_cast<int>(u), row = static_cast<int>(v);
  // column / 8 picks the character. u is known to be at least 0 here, so the truncation acts as a
  // floor.
  const auto ch = static_cast<unsigned char>(text[static_cast<std::size_t>(column / 8)]);
  // Such a character draws nothing but still takes up its cell, so the characters after it keep
  // their places.
  if (ch < 32 || ch > 127) return false;
  // The leftmost column is the top bit of the row's byte: column 0 tests 0x80 and column 7 tests
  // 0x01.
  return (platform::GlyphOf(ch)[static_cast<std::size_t>(row)] & (0x80 >> (column % 8))) != 0;
}

// One text draw: the string, the corner position, the scale and the turn in degrees.
struct TextCase {
  const char* name;
  std::string text;
  float x, y, sx, sy, degrees;
};

// Text tests that check every pixel of the frame against TextCovers.
class DrawTextTest : public DrawTest {
 protected:
  // Draws the case in white over black and compares the whole frame with
  // TextCovers; returns the number of covered pixels.
  int DrawAndCompare(const TextCase& c) {
    // White text over black, so every pixel should be exactly one of the two.
    Background(0, 0, 0);
    platform::SetRotation(c.degrees);
    platform::SetScale(c.sx, c.sy);
    platform::DrawText(c.text, c.x, c.y);
    int covered = 0, wrong = 0;
    // Covers every pixel of the frame, so nothing drawn outside the text can slip past.
    for (int py = 0; py < kHeight; ++py) {
      for (int px = 0; px < kWidth; ++px) {
        const std::optional<bool> expected = TextCovers(c.text, c.x, c.y, c.sx, c.sy, c.degrees, px, py);
        const bool lit = At(px, py) == Rgb{255, 255, 255};
        // Text is never filtered, so any pixel between black and white counts as wrong, even where
        // TextCovers has no answer.
        const bool partly = !lit && At(px, py) != kBlack;  // text has no filtering
        if (partly) ++wrong;
        // The pixel lies within a hair of a bit's edge, so either answer is accepted and it is not
        // counted.
        if (!expected) continue;
        covered += *expected;
        // Every mismatching pixel, with the colour it should have, is passed to Correct before the
        // frame is saved.
        if (partly || lit != *expected) Correct(px, py, *expected ? Rgb{255, 255, 255} : kBlack);
        // Only the first five mismatches are reported one by one; the total follows below.
        if (lit != *expected && ++wrong <= 5)
          ADD_FAILURE() << c.name << ": pixel (" << px << ", " << py << ") " << (lit ? "lit" : "dark");
      }
    }
    // Saves the frame of any case with wrong pixels.
    if (wrong > 0) {
      ADD_FAILURE() << c.name << ": " << wrong << " pixels wrong";
      SaveFrame(c.name);
    }
    // The callers use this count: above 0 means the text is visible, and 0 means it is wholly
    // off-screen.
    return covered;
  }
};

// Every case must leave some text on the screen, and every pixel must match TextCovers.
TEST_F(DrawTextTest, CellsAreEightBySixteenScaledFromTheTopLeftCorner) {
  // clang-format off
  const TextCase cases[] = {
      {"scale 1", "Kelvarion 0123", 10, 10, 1, 1, 0},
      {"scale 2 at half pixels", "Hi!", 100.5f, 50.25f, 2, 2, 0},
      {"scale 3", "WATCH OUT!", 250, 150, 3, 3, 0},
      {"tall", "LEVEL 10", 20, 20, 3, 8.5f, 0},
      {"wide", "LEVEL 10", 20, 20, 9.25f, 3, 0},
      {"scale 88, mostly off-screen", "LEVEL 10", -300, -200, 88, 88, 0},
      {"scale 3 x 88", "LEVEL 10", -100, 100, 3, 88, 0},
      {"scale 88 x 3", "LEVEL 10", -100, 100, 88, 3, 0},
      {"mirrored", "mirror", 500, 300, -2, 2, 0},
      {"characters outside 32..127 still advance", "A\x01\x1f\xc8Z", 40, 400, 2, 2, 0},
  };
  // clang-format on
  for (const TextCase& c : cases) EXPECT_GT(DrawAndCompare(c), 0) << c.name << ": nothing to see";
}

// Draws turned text and checks each case against TextCovers, then checks the first case's position
// by hand.
TEST_F(DrawTextTest, TextTurnsClockwiseAboutItsTopLeftCorner) {
  // clang-format off
  const TextCase cases[] = {
      {"turned 90: runs down, glyphs to the left", "LEVEL 10", 300, 100, 2, 2, 90},
      {"turned 180", "LEVEL 10", 600, 400, 3, 3, 180},
      {"turned 30", "WATCH OUT!", 200, 300, 3, 3, 30},
      {"turned -45, stretched, partly off-screen", "LEVEL 10", 900, 700, 20, 6, -45},
  };
  // clang-format on
  for (const TextCase& c : cases) EXPECT_GT(DrawAndCompare(c), 0) << c.name << ": nothing to see";

  // Turned by 90 the text lies below its corner and to its left.
  DrawAndCompare(cases[0]);
  // The frame still holds the last case, so the 90-degree case is drawn again. Its glyphs are 32
  // pixels tall and extend left of x 300; the 64-pixel-wide cells run down from y 100 to 228.
  // Nothing may be lit from column 301 rightward or above row 100.
  EXPECT_TRUE(Changed(301, 0, kWidth, kHeight, kBlack).empty());
  EXPECT_TRUE(Changed(0, 0, kWidth, 100, kBlack).empty());
  // Something must be lit in the band the turned text should cover.
  EXPECT_FALSE(Changed(268, 100, 300, 228, kBlack).empty());
}

// Each corner is placed so the text ends exactly at the screen edge. The left case is 64 wide at
// -65, so it ends at -1. The scale-88 case is 1408 tall at -1409, so it also ends at -1.
TEST_F(DrawTextTest, TextWhollyOffScreenDrawsNothing) {
  // clang-format off
  const TextCase cases[] = {
      {"left", "LEVEL 10", -65, 100, 1, 1, 0},
      {"right", "LEVEL 10", 1024, 100, 1, 1, 0},
      {"above", "LEVEL 10", 100, -16, 1, 1, 0},
      {"below", "LEVEL 10", 100, 768, 1, 1, 0},
      {"above at scale 88", "LEVEL 10", -300, -1409, 88, 88, 0},
      {"left at scale 3 x 88", "LEVEL 10", -193, -200, 3, 88, 0},
      {"turned away above", "LEVEL 10", 500, -1, 4, 4, 180},
  };
  // clang-format on
  for (const TextCase& c : cases) EXPECT_EQ(DrawAndCompare(c), 0) << c.name;
}

// Column and row of a glyph's first set bit, row by row; (-1, -1) for a blank glyph.
std::pair<int, int> FirstSetBit(char ch) {
  // Scans rows from the top, and within each row the columns from the left, using the same bit
  // order as TextCovers.
  const platform::Glyph& glyph = platform::GlyphOf(static_cast<unsigned char>(ch));
  for (int row = 0; row < 16; ++row)
    for (int col = 0; col < 8; ++col)
      if (glyph[static_cast<std::size_t>(row)] & (0x80 >> col)) return {col, row};
  // No set bit anywhere in the glyph.
  return {-1, -1};
}

// Text is tinted and blended just like lines, and its log entry keeps the string and position as
// passed.
TEST_F(DrawTest, TextUsesTintOpacityAndBlend) {
  // Checked at the centre of the first set bit of the glyph.
  const std::string text = "H";
  const auto [bx, by] = FirstSetBit('H');
  // Without a set bit there is no pixel to check.
  ASSERT_GE(bx, 0) << "the font has no 'H'";
  platform::headless::RecordDrawCalls(true);
  Background(100, 100, 100);
  platform::SetColor(255, 0, 200);
  platform::SetAlpha(0.5f);
  platform::SetBlend(3);
  platform::SetScale(4, 4);
  platform::DrawText(text, 40, 60);
  // At scale 4 each bit covers 4 by 4 pixels, so adding 2 lands in the middle of the first lit
  // bit. The expected colour is the line test's: 178, 50, 150 over grey 100.
  ExpectPixel(40 + bx * 4 + 2, 60 + by * 4 + 2, {178, 50, 150}, 1, "half-opaque pink text");
  // Background adds the first entry and the text adds the second.
  ASSERT_EQ(platform::headless::DrawCalls().size(), 2u);
  const platform::DrawCall& call = platform::headless::DrawCalls()[1];
  EXPECT_EQ(call.kind, platform::DrawCall::Kind::Text);
  EXPECT_EQ(call.what, text);
  EXPECT_EQ(call.x, 40);
  EXPECT_EQ(call.y, 60);
}

// Opacity 1 must replace the pixel with the tinted colour to the last step of
// 0..255, and opacity 0 must leave it: the exact ends of the opacity scale.
TEST_F(DrawTest, FullOpacityDrawsTheColourExactlyAndZeroDrawsNothing) {
  // The text kind checks the centre of this bit, as in the test above.
  const auto [bx, by] = FirstSetBit('H');
  ASSERT_GE(bx, 0) << "the font has no 'H'";
  // The handle is at the centre of a 16 by 16 picture, so (100, 100) stays covered whether the
  // picture is turned or not.
  const platform::Image white = Solid(16, 16, PackArgb(255, 255, 255, 255), 8, 8);
  struct Kind {
    const char* name;
    // Each lambda captures nothing, so it can be stored as a plain function pointer.
    void (*draw)(const platform::Image&);
    int x, y;  // a pixel the drawing covers
  };
  // The turned picture and the text change the rotation or scale themselves, which the loop below
  // resets before every draw.
  const Kind kinds[] = {
      {"picture", [](const platform::Image& p) { platform::DrawImage(p, 100, 100); }, 100, 100},
      {"turned picture",
       [](const platform::Image& p) {
         platform::SetRotation(30);
         platform::DrawImage(p, 100, 100);
       },
       100, 100},
      {"line", [](const platform::Image&) { platform::DrawLine(5, 5, 50, 5, 1); }, 20, 5},
      {"text",
       [](const platform::Image&) {
         platform::SetScale(4, 4);
         platform::DrawText("H", 40, 60);
       },
       40 + bx * 4 + 2, 60 + by * 4 + 2},
  };
  // Colours at and one step from the ends of 0..255, to catch any rounding that lands one step
  // off.
  const Rgb colours[] = {{255, 255, 255}, {0, 0, 0}, {255, 50, 0}, {1, 254, 128}};
  const Rgb backgrounds[] = {{0, 170, 170}, {100, 100, 100}};
  for (const Kind& kind : kinds) {
    // Both the alpha-tested mask and alpha blending are checked at each end of the opacity scale.
    for (const int blend : {1, 3}) {
      for (const Rgb& colour : colours) {
        for (const Rgb& background : backgrounds) {
          for (const float alpha : {1.0f, 0.0f}) {
            Background(background.r, background.g, background.b);
            // Clears any rotation or scale left over from the previous kind's lambda.
            platform::SetRotation(0);
            platform::SetScale(1, 1);
            platform::SetBlend(blend);
            platform::SetColor(colour.r, colour.g, colour.b);
            platform::SetAlpha(alpha);
            kind.draw(white);
            const std::string label = std::string(kind.name) + ", blend " + std::to_string(blend) + ", " +
                                      ToString(colour) + " over " + ToString(background) + " at alpha " +
                                      (alpha > 0 ? "1" : "0");
            // No difference is allowed here: opacity 1 must write the colour exactly, and opacity
            // 0 must leave the background exactly.
            ExpectPixel(kind.x, kind.y, alpha > 0 ? colour : background, 0, label);
          }
        }
      }
    }
  }
}

// ---- Clipping and unusable input ------------------------------------------------

TEST_F(DrawTest, PicturesAreClippedAtTheScreenEdge) {
  // Pictures that cross or lie beyond the screen edges.
  struct Case {
    const char* name;
    float x, y, rotation;
    // The expected pixels are given as a rectangle, so only the unturned cases can state them.
    int x0, y0, x1, y1;  // covered pixels on the screen, unturned cases only
  };
  // clang-format off
  const Case cases[] = {
      {"over the top-left corner", -10, -10, 0, 0, 0, 10, 10},
      {"over the bottom-right corner", 1014, 758, 0, 1014, 758, 1024, 768},
      {"over the left edge", -15, 300, 0, 0, 300, 5, 320},
      {"below the bottom", 500, 760, 0, 500, 760, 520, 768},
      {"wholly left", -20, 300, 0, 0, 0, 0, 0},
      {"wholly right", 1024, 300, 0, 0, 0, 0, 0},
      {"wholly above", 300, -20, 0, 0, 0, 0, 0},
      {"wholly below", 300, 768, 0, 0, 0, 0, 0},
      {"far away", 1e9f, -1e9f, 0, 0, 0, 0, 0},
      {"turned, wholly off", -40, -40, 45, 0, 0, 0, 0},
  };
  // clang-format on
  const platform::Image picture = Solid(20, 20, PackArgb(255, 255, 255, 255));
  // The 20 by 20 picture has its handle at its top-left corner, so -10, -10 leaves [0, 10) on the
  // screen.
  for (const Case& c : cases) {
    Background(0, 0, 0);
    platform::SetRotation(c.rotation);
    // The far-away case places the picture at plus and minus 1e9, and it must still draw nothing.
    platform::DrawImage(picture, c.x, c.y);
    Pixels expected;
    for (int y = c.y0; y < c.y1; ++y)
      for (int x = c.x0; x < c.x1; ++x) expected.insert({x, y});
    // An empty rectangle means no pixel may change.
    ExpectChanged(0, 0, kWidth, kHeight, kBlack, expected, {255, 255, 255}, c.name);
  }

  // Turned over a corner: only the part inside is drawn.
  Background(0, 0, 0);
  // Turned 45 degrees clockwise about its corner at (1020, 2), the square runs down and to the
  // right.
  platform::SetRotation(45);
  platform::DrawImage(picture, 1020, 2);
  // 2 right of and 8 below the handle lies inside the turned square.
  ExpectPixel(1022, 10, {255, 255, 255}, 0, "turned over the corner");
  EXPECT_FALSE(Changed(1000, 0, 1024, 40, kBlack).empty());
}

TEST_F(DrawTest, LinesAreClippedAtTheScreenEdge) {
  // Lines that cross or lie beyond the screen edges.
  struct Case {
    const char* name;
    float x1, y1, x2, y2;
    // The expected pixels as a straight run of count pixels from first to last.
    int count;  // pixels drawn: a straight run from first to last
    std::pair<int, int> first, last;
  };
  // clang-format off
  const Case cases[] = {
      {"in from the left", -5, 100, 5, 100, 6, {0, 100}, {5, 100}},
      {"out at the right", 1020, 700, 1030, 700, 4, {1020, 700}, {1023, 700}},
      {"across the whole width, far ends", -1e9f, 384, 1e9f, 384, kWidth, {0, 384}, {1023, 384}},
      {"down the whole height", 512, -1e6f, 512, 1e6f, kHeight, {512, 0}, {512, 767}},
      {"wholly off", -100, -100, -10, -50, 0, {0, 0}, {0, 0}},
      {"diagonal through a corner", -10, -10, 10, 10, 11, {0, 0}, {10, 10}},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Each case is drawn over a fresh black frame.
    Background(0, 0, 0);
    platform::DrawLine(c.x1, c.y1, c.x2, c.y2, 1);
    Pixels expected;
    // Returns -1, 0 or 1 for the direction of the run.
    const auto sign = [](int d) { return (d > 0) - (d < 0); };
    const int dx = sign(c.last.first - c.first.first), dy = sign(c.last.second - c.first.second);
    // Builds the run one pixel at a time, stepping by that direction.
    for (int i = 0; i < c.count; ++i) expected.insert({c.first.first + i * dx, c.first.second + i * dy});
    // Checks the table itself: a run that stops short of last would make every later check wrong.
    ASSERT_TRUE(c.count == 0 || expected.contains(c.last)) << c.name << ": the run misses its last pixel";
    ExpectChanged(0, 0, kWidth, kHeight, kBlack, expected, {255, 255, 255}, c.name);
  }
}

// Every pixel of a line where the line rule puts it: along the major axis
// from the start pixel to the end pixel, the minor pixel floor(a + (b - a) *
// (k / n)) at step k of n. Random lines, many with whole and half-pixel ends
// whose minor coordinates fall exactly on pixel boundaries, and long ones.
TEST_F(DrawTest, LinePixelsFollowTheLineRuleExactly) {
  // A fixed seed, so the same lines are drawn on every run.
  std::mt19937 random(31337);
  std::uniform_real_distribution<float> unit(0, 1);
  // The four kinds: 0 gives whole pixels, 1 half pixels, 2 values spread 40 times as far, and 3
  // plain values. All start from -50 to extent + 50.
  const auto coordinate = [&](int kind, float extent) {
    const float v = -50 + (extent + 100) * unit(random);
    if (kind == 0) return std::floor(v);
    if (kind == 1) return std::floor(v) + 0.5f;
    if (kind == 2) return v * 40;  // far off, mostly
    return v;
  };
  // Lines where k * (d / n) and d * (k / n) round to either side of a whole
  // pixel: only the rule's own order of operations gives the right one.
  const float kEdgeCases[][4] = {{100, 0, 144, 22}, {100, 0, 133, 22.5f}, {100, 0, 133, 27.5f}, {0, 100, 22, 144}};
  // 200 random lines, then the edge cases.
  constexpr int kLines = 200 + std::size(kEdgeCases);
  for (int n = 0; n < kLines; ++n) {
    const int kind = n % 4;
    float x1 = coordinate(kind, kWidth), y1 = coordinate(kind, kHeight);
    // The end uses kind % 2, so it always falls on a whole or half pixel.
    float x2 = coordinate(kind % 2, kWidth), y2 = coordinate(kind % 2, kHeight);
    // The random coordinates are still drawn for these lines but are replaced by the edge cases.
    if (n >= 200) {
      const float* edge = kEdgeCases[n - 200];
      x1 = edge[0], y1 = edge[1], x2 = edge[2], y2 = edge[3];
    }
    // The set of expected pixels, built in double precision from the line rule.
    std::set<std::pair<int, int>> expected;
    const double fx1 = std::floor(double{x1}), fy1 = std::floor(double{y1});
    const double fx2 = std::floor(double{x2}), fy2 = std::floor(double{y2});
    // The major axis is the one with the larger distance between floored pixels; a tie goes to x.
    const bool x_major = std::abs(fx2 - fx1) >= std::abs(fy2 - fy1);
    const double major1 = x_major ? fx1 : fy1, major2 = x_major ? fx2 : fy2;
    const double exact1 = x_major ? y1 : x1, exact2 = x_major ? y2 : x2;
    // Worked edge case: (100, 0) to (144, 22) has 44 steps along x, and at step k the minor value
    // is 22 × (k / 44).
    const double steps = std::abs(major2 - major1);
    const double direction = major2 >= major1 ? 1 : -1;
    for (double k = 0; k <= steps; ++k) {
      const double major = major1 + direction * k;
      // Only saves time on long lines; the frame check below still decides what is kept. Past the
      // far edge in the line's direction no further step can land on the screen, so the loop
      // stops; steps before the screen are skipped.
      if (major < -1 || major > kWidth + 1) {  // only the steps near the screen matter
        if ((direction > 0) == (major > kWidth)) break;
        continue;
      }
      // Each end uses its own floored coordinate, so the first and last pixels never depend on the
      // interpolation.
      const double minor = k == 0       ? std::floor(exact1)
                           : k == steps ? std::floor(exact2)
                                        : std::floor(exact1 + (exact2 - exact1) * (k / steps));
      const double px = x_major ? major : minor, py = x_major ? minor : major;
      if (px >= 0 && px < kWidth && py >= 0 && py < kHeight)
        expected.insert({static_cast<int>(px), static_cast<int>(py)});
    }
    // A fresh black frame and white ink, so every drawn pixel shows up in Changed.
    Background(0, 0, 0);
    platform::SetColor(255, 255, 255);
    platform::DrawLine(x1, y1, x2, y2, 1);
    const Pixels changed = Changed(0, 0, kWidth, kHeight, kBlack);
    // Compares the whole set, so a missing pixel and an extra one fail alike.
    EXPECT_TRUE(changed == expected) << "line (" << x1 << ", " << y1 << ") to (" << x2 << ", " << y2
                                     << "): " << changed.size() << " pixels, " << expected.size() << " expected";
    // Saves the first failing frame and stops, so one fault does not flood the output.
    if (HasFailure()) {
      SaveFrame("line " + std::to_string(n));
      return;
    }
  }
}

// Drawing with a non-finite or degenerate position, turn or scale must leave the frame untouched
// rather than draw something stray.
TEST_F(DrawTest, UnusableInputDrawsNothing) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    float x, y, rotation, sx, sy;
  };
  // clang-format off
  const Case cases[] = {
      {"NaN x", kNaN, 100, 0, 1, 1},          {"infinite y", 100, kInf, 0, 1, 1},
      {"NaN rotation", 100, 100, kNaN, 1, 1}, {"infinite rotation", 100, 100, kInf, 1, 1},
      {"infinite scale", 100, 100, 0, kInf, 1}, {"NaN scale", 100, 100, 0, 1, kNaN},
      {"zero scale", 100, 100, 0, 0, 0},      {"denormal scale", 100, 100, 30, 1e-45f, 1},
  };
  // clang-format on
  const platform::Image picture = Solid(20, 20, PackArgb(255, 255, 255, 255), 10, 10);
  // Each case is tried with both a picture and text.
  for (const Case& c : cases) {
    Background(0, 0, 0);
    platform::SetRotation(c.rotation);
    platform::SetScale(c.sx, c.sy);
    platform::DrawImage(picture, c.x, c.y);
    platform::DrawText("LEVEL 10", c.x, c.y);
    // No pixel in the frame may change.
    ExpectChanged(0, 0, kWidth, kHeight, kBlack, {}, kBlack, c.name);
  }

  Background(0, 0, 0);
  // A NaN start, then an infinite end.
  platform::DrawLine(kNaN, 10, 20, 20, 1);
  platform::DrawLine(10, 10, kInf, 20, 1);
  // This rotation stays set, so the pictures below set rotation and scale back before they are
  // drawn.
  platform::SetRotation(kNaN);
  platform::DrawLine(10, 10, 20, 20, 1);
  EXPECT_TRUE(Changed(0, 0, kWidth, kHeight, kBlack).empty()) << "lines with unusable points";

  // An empty picture and one whose texels do not match its size.
  const platform::Image empty = Solid(0, 0, 0);
  platform::Image short_of_texels = Solid(10, 10, PackArgb(255, 255, 255, 255));
  // Ten by ten but only half its texels, so any draw must leave it alone.
  short_of_texels->texels.resize(50);
  platform::SetScale(1, 1);
  platform::SetRotation(0);
  platform::DrawImage(empty, 10, 10);
  platform::DrawImage(short_of_texels, 10, 10);
  EXPECT_TRUE(Changed(0, 0, kWidth, kHeight, kBlack).empty()) << "unusable pictures";
}

}  // namespace
