/*
 * Saves frames as PNGs under KELVARION_TEST_OUTPUT_DIR and compares pixels channel by channel
 * within a tolerance. SaveComparison saves both frames and returns one message naming both paths,
 * to be added to a failing check.
 */
#include "tests/support/pictures.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <ostream>

#include "platform/headless.h"
#include "platform/image.h"

namespace testing_support {

std::string SaveForInspection(const platform::FrameBuffer& frame, const std::string& name) {
  std::filesystem::create_directories(KELVARION_TEST_OUTPUT_DIR);
  // A name containing slashes puts the file in a subfolder, which create_directories above does
  // not make.
  const std::string path = std::string(KELVARION_TEST_OUTPUT_DIR) + "/" + name + ".png";
  if (!platform::headless::SavePng(frame, path)) std::cerr << "cannot save " << path << "\n";
  return path;
}

std::string SaveComparison(const platform::FrameBuffer& actual, const platform::FrameBuffer& expected,
                           const std::string& name) {
  return "frame saved to " + SaveForInspection(actual, name) + ", the expected one to " +
         SaveForInspection(expected, name + ".expected");
}

Rgb RgbOf(std::uint32_t p) {
  return {static_cast<int>(platform::RedOf(p)), static_cast<int>(platform::GreenOf(p)),
          static_cast<int>(platform::BlueOf(p))};
}

std::string ToString(const Rgb& c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

bool Near(const Rgb& a, const Rgb& b, int tolerance) {
  // For example, (100, 50, 0) and (103, 50, 0) are near with tolerance 3 but not with 2.
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

int CountNear(const platform::FrameBuffer& frame, int x0, int y0, int x1, int y1, Rgb colour, int tolerance) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += Near(RgbOf(frame.At(x, y)), colour, tolerance);
  return n;
}

}  // namespace testing_support
