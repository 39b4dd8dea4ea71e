// The float rules of the game code, in one place.
//
// Fields are single precision; arithmetic on them is done in double and the
// result is rounded once when stored. Write the expression in double (start it
// with D(field) or a double) and store it with Single(). A float literal such
// as 0.97f is exactly the single-precision value of its decimal.
#pragma once

#include <cstdio>
#include <string>

namespace platform {

// Widen a single-precision value for double-precision arithmetic.
constexpr double D(float value) { return value; }

// Round a double-precision result once, on store.
constexpr float Single(double value) { return static_cast<float>(value); }

// Float to integer, truncating toward zero. Values beyond the int range
// saturate and NaN gives 0, where a bare cast would be undefined.
constexpr int Trunc(double value) {
  if (!(value == value)) return 0;
  if (value >= 2147483647.0) return 2147483647;
  if (value <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(value);
}

// Numbers as text: integers in decimal, floats with nine significant digits.
inline std::string ToText(int value) { return std::to_string(value); }
inline std::string ToText(float value) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%#.9g", static_cast<double>(value));
  return buffer;
}

}  // namespace platform
