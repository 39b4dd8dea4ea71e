// Whole pixels from doubles that may be huge, infinite or NaN: the floor or
// the ceiling, kept within [lo, hi] first (NaN gives lo), so the conversion
// to an integer is always defined. Cheaper than std::floor and std::ceil,
// which are calls on baseline x86-64.
#pragma once

#include <cstdint>

namespace platform {

inline double KeptWithin(double value, double lo, double hi) {
  if (!(value >= lo)) return lo;  // also NaN
  if (!(value <= hi)) return hi;
  return value;
}

inline std::int64_t FloorWithin(double value, double lo, double hi) {
  const double kept = KeptWithin(value, lo, hi);
  const auto t = static_cast<std::int64_t>(kept);
  return t - (kept < static_cast<double>(t));
}

inline std::int64_t CeilWithin(double value, double lo, double hi) {
  const double kept = KeptWithin(value, lo, hi);
  const auto t = static_cast<std::int64_t>(kept);
  return t + (kept > static_cast<double>(t));
}

}  // namespace platform
