// Numbers as the programs use them: Sin and Cos in degrees, floats and
// integers as text, float to integer by truncation, and the sanitizer
// build's check of bare conversions.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/platform.h"

namespace {

using platform::Cos;
using platform::Sin;
using platform::Single;
using platform::ToText;

TEST(Degrees, SinAndCosTakeDegrees) {
  struct Case {
    double degrees;
    double sin, cos;
  };
  const double half_root3 = std::sqrt(3.0) / 2;
  const Case cases[] = {
      {0, 0, 1},
      {30, 0.5, half_root3},
      {45, std::sqrt(0.5), std::sqrt(0.5)},
      {60, half_root3, 0.5},
      {90, 1, 0},
      {180, 0, -1},
      {270, -1, 0},
      {-90, -1, 0},
      {450, 1, 0},
      {-30, -0.5, half_root3},
      {135, std::sqrt(0.5), -std::sqrt(0.5)},
      {720, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    EXPECT_NEAR(Sin(c.degrees), c.sin, 1e-15);
    EXPECT_NEAR(Cos(c.degrees), c.cos, 1e-15);
  }
}

TEST(Degrees, QuarterTurnsAndCommonAnglesAreExactOnceStoredAsFloats) {
  // The game stores Sin and Cos products in single precision: there these
  // values must come out exact.
  EXPECT_EQ(Sin(90), 1.0);
  EXPECT_EQ(Cos(180), -1.0);
  EXPECT_EQ(Sin(-90), -1.0);
  EXPECT_EQ(Cos(0), 1.0);
  EXPECT_EQ(Single(Sin(30)), 0.5f);
  EXPECT_EQ(Single(Sin(150)), 0.5f);
  EXPECT_EQ(Single(Cos(60)), 0.5f);
  EXPECT_EQ(Single(Cos(120)), -0.5f);
}

TEST(NumbersAsText, FloatsShowNineSignificantDigitsAndKeepTrailingZeros) {
  struct Case {
    float value;
    const char* text;
  };
  // clang-format off
  const Case cases[] = {
      {0.5f, "0.500000000"},
      {1, "1.00000000"},
      {16, "16.0000000"},
      {0, "0.00000000"},
      {-2.5f, "-2.50000000"},
      {100, "100.000000"},
      {1.05f, "1.04999995"},         // the single-precision value of 1.05
      {0.1f, "0.100000001"},
      {0.08f, "0.0799999982"},
      {123456789.0f, "123456792."},  // the point stays with no digits after it
      {1e10f, "1.00000000e+10"},
      {1e-5f, "9.99999975e-06"},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(ToText(c.value), c.text) << c.value;
}

TEST(NumbersAsText, IntegersInDecimal) {
  EXPECT_EQ(ToText(0), "0");
  EXPECT_EQ(ToText(42), "42");
  EXPECT_EQ(ToText(-7), "-7");
  EXPECT_EQ(ToText(std::numeric_limits<int>::min()), "-2147483648");
}

TEST(Truncation, TowardZeroAndSaturating) {
  struct Case {
    double value;
    int expected;
  };
  const Case cases[] = {
      {2.9, 2},
      {-2.9, -2},
      {0.5, 0},
      {-0.5, 0},
      {1e12, 2147483647},
      {-1e12, -2147483647 - 1},
      {std::numeric_limits<double>::infinity(), 2147483647},
      {std::numeric_limits<double>::quiet_NaN(), 0},
      {2147483646.5, 2147483646},
      {2147483647.0, 2147483647},
      {-2147483648.0, -2147483647 - 1},
      {-2147483648.9, -2147483647 - 1},
      {-std::numeric_limits<double>::infinity(), -2147483647 - 1},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::Trunc(c.value), c.expected) << c.value;
}

// Trunc's promise is that no float to int conversion is undefined: the
// sanitizer build checks every bare conversion.
TEST(SanitizerBuild, ReportsAFloatToIntConversionOutOfRange) {
#if !defined(KELVARION_SANITIZE)
  GTEST_SKIP() << "only the sanitizer build checks conversions";
#else
  volatile double far = 3e9;
  EXPECT_DEATH(
      {
        volatile int bare = static_cast<int>(far);
        (void)bare;
      },
      "outside the range");
#endif
}

}  // namespace
