// Float to int conversion: Trunc truncates toward zero and saturates where a
// bare cast would be undefined, and the sanitizer build catches a bare cast
// that leaves the int range.
#include "numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

TEST(Trunc, TruncatesTowardZeroAndSaturates) {
  struct Case {
    double value;
    int expected;
  };
  const Case cases[] = {
      {2.9, 2},        {-2.9, -2},           {2147483646.5, 2147483646}, {2147483647.0, INT_MAX},
      {3e9, INT_MAX},  {HUGE_VAL, INT_MAX},  {-2147483648.0, INT_MIN},   {-2147483648.9, INT_MIN},
      {-3e9, INT_MIN}, {-HUGE_VAL, INT_MIN}, {std::nan(""), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::Trunc(c.value), c.expected) << c.value;
}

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
