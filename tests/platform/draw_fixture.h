// Shared by the drawing tests: a fresh 1024x768 headless display per test,
// pictures made directly from texels, and pixel checks that save the frame
// under test-output/ when they fail.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <set>
#include <string>
#include <utility>

#include "headless.h"
#include "platform.h"
#include "support/pictures.h"

namespace draw_testing {

inline constexpr int kWidth = 1024;
inline constexpr int kHeight = 768;

using testing_support::Rgb;

// A picture of `width` x `height` texels, all `texel`, with its handle at (hx, hy).
inline platform::Image Solid(int width, int height, std::uint32_t texel, float hx = 0, float hy = 0) {
  platform::Image image = platform::New<platform::TImage>();
  image->source = "solid";
  image->width = width;
  image->height = height;
  image->handle_x = hx;
  image->handle_y = hy;
  image->texels.assign(static_cast<std::size_t>(width) * height, texel);
  return image;
}

class DrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::headless::Install();
    platform::Graphics(kWidth, kHeight, 0, 60, 0);
  }

  static const platform::FrameBuffer& Screen() { return platform::headless::Screen(); }
  static Rgb At(int x, int y) { return testing_support::RgbOf(Screen().At(x, y)); }

  static void Background(int r, int g, int b) {
    platform::SetClsColor(r, g, b);
    platform::Cls();
  }

  // Saves the frame once per label, the first time a check under it fails.
  void SaveFrame(const std::string& label) {
    if (!saved_.insert(label).second) return;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name() + "." + label;
    for (char& c : name)
      if (c == '/' || c == ' ') c = '_';
    std::cout << "frame saved to " << testing_support::SaveForInspection(Screen(), name) << "\n";
  }

  // Checks one pixel; on a mismatch reports it and saves the frame.
  void ExpectPixel(int x, int y, Rgb expected, int tolerance, const std::string& label) {
    const Rgb actual = At(x, y);
    if (testing_support::Near(actual, expected, tolerance)) return;
    ADD_FAILURE() << label << ": pixel (" << x << ", " << y << ") is " << ToString(actual) << ", expected "
                  << ToString(expected) << " (tolerance " << tolerance << ")";
    SaveFrame(label);
  }

  // The pixels of the window [x0, x1) x [y0, y1) that differ from `background`.
  static std::set<std::pair<int, int>> Changed(int x0, int y0, int x1, int y1, Rgb background) {
    std::set<std::pair<int, int>> changed;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (At(x, y) != background) changed.insert({x, y});
    return changed;
  }

 private:
  std::set<std::string> saved_;
};

}  // namespace draw_testing
