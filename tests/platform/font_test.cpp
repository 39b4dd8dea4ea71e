// The built-in 8x16 font: coverage of 32..127, cell hygiene, distinct
// glyphs and a shared baseline.
#include "platform/font.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::Glyph;
using platform::GlyphOf;

constexpr int kFirst = 32;
constexpr int kLast = 127;

std::string Name(int c) { return "character " + std::to_string(c) + " '" + static_cast<char>(c) + "'"; }

bool IsBlank(const Glyph& glyph) {
  for (auto row : glyph) {
    if (row != 0) return false;
  }
  return true;
}

int FirstInkRow(const Glyph& glyph) {
  for (int y = 0; y < platform::kGlyphHeight; ++y) {
    if (glyph[y] != 0) return y;
  }
  return -1;
}

int LastInkRow(const Glyph& glyph) {
  for (int y = platform::kGlyphHeight - 1; y >= 0; --y) {
    if (glyph[y] != 0) return y;
  }
  return -1;
}

// Ink in the top row or the rightmost column would touch the neighbouring
// cell, above or to the right, when text is drawn line after line.
TEST(FontTest, EveryPrintableGlyphHasInkThatKeepsOffTheTopRowAndRightColumn) {
  for (int c = kFirst + 1; c <= kLast; ++c) {
    SCOPED_TRACE(Name(c));
    const Glyph& glyph = GlyphOf(static_cast<unsigned char>(c));
    EXPECT_FALSE(IsBlank(glyph));
    EXPECT_EQ(glyph[0], 0);
    for (auto row : glyph) EXPECT_EQ(row & 0x01, 0);
  }
}

TEST(FontTest, SpaceAndCharactersOutsideTheRangeAreBlank) {
  for (int c : {0, 9, 10, 31, kFirst, kLast + 1, 160, 255}) {
    SCOPED_TRACE(c);
    EXPECT_TRUE(IsBlank(GlyphOf(static_cast<unsigned char>(c))));
  }
}

TEST(FontTest, NoTwoCharactersShareAGlyph) {
  for (int a = kFirst; a <= kLast; ++a) {
    for (int b = a + 1; b <= kLast; ++b) {
      EXPECT_NE(GlyphOf(static_cast<unsigned char>(a)), GlyphOf(static_cast<unsigned char>(b)))
          << Name(a) << " and " << Name(b);
    }
  }
}

// A glyph drawn a row too high or too low would make words wobble.
TEST(FontTest, LettersAndDigitsShareCapHeightXHeightAndBaseline) {
  struct Case {
    std::string characters;
    int top, bottom;
  };
  const Case cases[] = {
      {"ABCDEFGHIJKLMNOPRSTUVWXYZ0123456789bdfhikl", 3, 12},  // Q's tail dips below
      {"acemnorsuvwxz", 6, 12},
      {"gpqy", 6, 15},
  };
  for (const Case& group : cases) {
    for (char c : group.characters) {
      SCOPED_TRACE(Name(c));
      const Glyph& glyph = GlyphOf(static_cast<unsigned char>(c));
      EXPECT_EQ(FirstInkRow(glyph), group.top);
      EXPECT_EQ(LastInkRow(glyph), group.bottom);
    }
  }
}

// Bit 7 is the leftmost pixel: 'L' has its stem on the left and its foot
// running right.
TEST(FontTest, HighBitIsTheLeftmostPixel) {
  const Glyph& l = GlyphOf('L');
  EXPECT_EQ(l[3], 0b1100'0000);
  EXPECT_EQ(l[12], 0b1111'1110);
}

}  // namespace
