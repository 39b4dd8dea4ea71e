// Where a placed picture lands: the spans of four rows worked out at once
// (as the wider drawing ways do) against the spans worked out row by row.
#include "platform/raster_placement.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace raster = platform::raster;

// The same covered pixels, and the same texel-space point under the first
// of them, bit for bit: turned, scaled, mirrored, at fractional positions,
// over every edge of the frame, and turned by whole quarters (where u does
// not change along a row).
TEST(PlacementTest, FourRowsAtOnceMatchRowByRow) {
  struct Case {
    const char* what;
    double x, y, handle_x, handle_y, scale_x, scale_y, degrees;
    raster::TexelRect rect;
  };
  const raster::TexelRect shard{20, 0, 30, 50}, strip{0, 0, 80, 16};
  const Case cases[] = {
      {"a slight turn", 100.5, 80.25, 25, 25, 1, 1, 0.5, shard},
      {"turned and scaled down", 37.3, 60.9, 25, 25, 0.4, 0.4, 37, shard},
      {"a tiny particle", 10.7, 10.2, 25, 25, 0.05, 0.05, 123, shard},
      {"a quarter turn", 60, 40, 40, 8, 2, 1.5, 90, strip},
      {"three quarters, mirrored", 60.5, 40.5, 40, 8, -1.5, 2, 270, strip},
      {"half a turn and a hair", 70, 50, 25, 25, 3.7, 3.7, 180.001, shard},
      {"over the left and top edges", -5.5, -3.25, 40, 8, 2, 2, -33, strip},
      {"over the right and bottom edges", 158.4, 118.6, 40, 8, 2.5, 1.25, 211, strip},
      {"magnified past the whole frame", 80, 60, 40, 8, 40, 40, 17, strip},
      {"far outside the frame", 5000, -3000, 25, 25, 1, 1, 45, shard},
  };
  constexpr int kWidth = 160, kHeight = 120;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto placement = raster::Placement::Make(c.x, c.y, c.handle_x, c.handle_y, c.scale_x, c.scale_y, c.degrees);
    ASSERT_TRUE(placement.has_value());
    int covered = 0;
    for (int py = -6; py < kHeight + 6; py += 4) {
      const raster::Placement::FourRows four = placement->SpansOfFour(py, c.rect, kWidth);
      for (int k = 0; k < 4; ++k) {
        const raster::PixelSpan span = placement->Span(py + k, c.rect, kWidth);
        const std::string row = "row " + std::to_string(py + k);
        EXPECT_EQ(four.begin[k], span.begin) << row;
        EXPECT_EQ(four.end[k], span.end) << row;
        if (span.Empty()) continue;
        ++covered;
        EXPECT_EQ(four.u[k], placement->U(span.begin, py + k)) << row;
        EXPECT_EQ(four.v[k], placement->V(span.begin, py + k)) << row;
      }
    }
    if (c.x < kWidth) {
      EXPECT_GT(covered, 0);  // the case reaches the frame
    }
  }
}

}  // namespace
