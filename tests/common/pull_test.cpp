// The magnet pull on one axis: (delta / dist) / (dist / force), so the pull
// has the length force / dist and points along delta, however close the two
// are; only a distance of 0, which has no direction, pulls nothing.
#include "common/pull.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Axis {
  const char* name;
  double delta, dist, force;
  double pull;
};

const Axis kAxes[] = {
    {"100 away, force 100: one pixel", 100, 100, 100, 1},
    {"the other way", -100, 100, 100, -1},
    {"one axis of a 3-4-5 triangle", 3, 5, 2, 0.24},
    {"the other axis", -4, 5, 2, -0.32},
    {"a negative force pushes", 3, 5, -2, -0.24},
    {"10 away: lands on the object", 10, 10, 100, 10},
    {"exactly 1 away", 1, 1, 100, 100},
    {"half a pixel away", 0.5, 0.5, 100, 200},
    {"half a pixel the other way", -0.5, 0.5, 100, -200},
    {"0.3 and 0.4 of a distance of 0.5", 0.3, 0.5, 1, 1.2},
    {"a thousandth away", -0.001, 0.001, 1, -1000},
    {"no offset on this axis, close by", 0, 0.5, 100, 0},
    {"distance 0 has no direction", 0, 0, 100, 0},
};

TEST(Pull, HasTheLengthForceOverDistanceAlongTheOffset) {
  for (const Axis& a : kAxes) {
    SCOPED_TRACE(a.name);
    const double pull = common::Pull(a.delta, a.dist, a.force);
    EXPECT_NEAR(pull, a.pull, std::abs(a.pull) * 1e-12);
  }
}

}  // namespace
