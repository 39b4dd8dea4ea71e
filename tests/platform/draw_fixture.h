// Shared by the drawing tests: a fresh 1024x768 headless display per test,
// pictures made directly from texels, and pixel checks that save the frame,
// and the expected one beside it, under test-output/ when they fail.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <iostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/support/pictures.h"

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

  // Starts a new drawing: clears the screen and forgets the corrections of
  // the last one.
  void Background(int r, int g, int b) {
    platform::SetClsColor(r, g, b);
    platform::Cls();
    corrections_.clear();
  }

  // Saves, once per label, the frame under test and beside it the frame the
  // checks expected: the same frame with every pixel that failed a check
  // since the last Background() as the check wanted it.
  void SaveFrame(const std::string& label) {
    platform::FrameBuffer expected = Screen();
    for (const auto& [index, pixel] : corrections_)
      expected.Row(static_cast<int>(index) / expected.width)[static_cast<int>(index) % expected.width] = pixel;
    SaveFrames(label, Screen(), expected);
  }

  // Saves, once per label, a frame under test and the frame it should be.
  void SaveFrames(const std::string& label, const platform::FrameBuffer& actual,
                  const platform::FrameBuffer& expected) {
    if (!saved_.insert(label).second) return;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name() + "." + label;
    for (char& c : name)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') c = '_';
    std::cout << testing_support::SaveComparison(actual, expected, name) << "\n";
  }

  // Notes what a failed check wanted at (x, y), for the expected frame.
  void Correct(int x, int y, Rgb wanted) {
    corrections_.emplace_back(static_cast<std::size_t>(y) * kWidth + x,
                              platform::PackArgb(255, wanted.r, wanted.g, wanted.b));
  }

  // Checks one pixel; on a mismatch reports it and saves the frames.
  void ExpectPixel(int x, int y, Rgb expected, int tolerance, const std::string& label) {
    const Rgb actual = At(x, y);
    if (testing_support::Near(actual, expected, tolerance)) return;
    ADD_FAILURE() << label << ": pixel (" << x << ", " << y << ") is " << ToString(actual) << ", expected "
                  << ToString(expected) << " (tolerance " << tolerance << ")";
    Correct(x, y, expected);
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

  // Checks that exactly `expected` of the window differ from `background`;
  // on a mismatch saves the frames, the expected one with `ink` there.
  void ExpectChanged(int x0, int y0, int x1, int y1, Rgb background, const std::set<std::pair<int, int>>& expected,
                     Rgb ink, const std::string& label) {
    const std::set<std::pair<int, int>> changed = Changed(x0, y0, x1, y1, background);
    if (changed == expected) return;
    std::size_t extra = 0, missing = 0;
    std::string examples;
    const auto note = [&examples](const char* what, int x, int y) {
      if (examples.size() < 120)
        examples += std::string(" ") + what + " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    };
    for (const auto& [x, y] : changed)
      if (!expected.contains({x, y})) ++extra, Correct(x, y, background), note("drawn", x, y);
    for (const auto& [x, y] : expected)
      if (!changed.contains({x, y})) ++missing, Correct(x, y, ink), note("missing", x, y);
    ADD_FAILURE() << label << ": " << extra << " pixels drawn that should not be, " << missing
                  << " not drawn that should be:" << examples;
    SaveFrame(label);
  }

 private:
  std::set<std::string> saved_;
  std::vector<std::pair<std::size_t, std::uint32_t>> corrections_;  // pixel index, wanted pixel
};

}  // namespace draw_testing
