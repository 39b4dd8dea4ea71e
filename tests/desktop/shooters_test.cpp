// The gravity shooter and the free shooter as a player meets them: the real
// programs in a window on a virtual screen, driven by keys, looked at through
// screenshots. Both show their numbers as white text that the additive
// drawing leaves pure white, so the screenshots are read back glyph by glyph.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "platform/font.h"
#include "tests/support/pictures.h"
#include "tests/support/xvfb.h"

namespace {

using namespace std::chrono_literals;
using platform::FrameBuffer;
using testing_support::Rgb;
using testing_support::RgbOf;
using testing_support::Xvfb;

bool PureWhite(const FrameBuffer& shot, int x, int y) { return RgbOf(shot.At(x, y)) == Rgb{255, 255, 255}; }

// The text of `cells` character cells from (x, y), each read as the one
// character whose glyph covers exactly its white pixels; '?' where none does.
std::string ReadText(const FrameBuffer& shot, int x, int y, int cells) {
  std::string text;
  for (int cell = 0; cell < cells; ++cell) {
    char read = '?';
    for (int c = 32; c < 127 && read == '?'; ++c) {
      const platform::Glyph& glyph = platform::GlyphOf(static_cast<unsigned char>(c));
      bool same = true;
      for (int row = 0; row < platform::kGlyphHeight && same; ++row)
        for (int col = 0; col < platform::kGlyphWidth && same; ++col)
          same = ((glyph[row] >> (7 - col)) & 1) == PureWhite(shot, x + cell * platform::kGlyphWidth + col, y + row);
      if (same) read = static_cast<char>(c);
    }
    text += read;
  }
  return text;
}

// The angle and the spawn interval as the window shows them.
std::string Angle(const FrameBuffer& shot) { return ReadText(shot, 300, 100, 11); }
std::string Interval(const FrameBuffer& shot) { return ReadText(shot, 300, 700, 3); }

// Mean x of the pure white pixels in the band of rows y0..y1, right of the
// interval text: where the free shooter's ship stands.
std::optional<double> WhiteCentreX(const FrameBuffer& shot, int y0, int y1) {
  double sum = 0;
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = 400; x < shot.width; ++x)
      if (PureWhite(shot, x, y)) {
        sum += x;
        ++n;
      }
  if (n == 0) return std::nullopt;
  return sum / n;
}

struct Shooter {
  const char* name;
  const char* tag;
  friend void PrintTo(const Shooter& s, std::ostream* os) { *os << s.name; }
};

class PlayedShooter : public ::testing::TestWithParam<Shooter> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(screen_.ok()) << screen_.error();
    program_.emplace(screen_.Start(std::string(KELVARION_BIN_DIR) + "/" + GetParam().name));
    ASSERT_TRUE(program_->started()) << program_->error();
    const auto window = screen_.WaitForWindow(program_->pid(), 10s);
    ASSERT_TRUE(window) << program_->Stderr();
    window_ = *window;
  }

  // Waits for a screen that `accept` takes, and keeps it for a person to see.
  bool See(const std::function<bool(const FrameBuffer&)>& accept, const std::string& what, FrameBuffer& shot) {
    const bool seen = screen_.WaitForScreen(window_, accept, 15s, shot);
    testing_support::SaveForInspection(shot, std::string(GetParam().tag) + "-" + what);
    return seen;
  }

  // Held Escape ends the program at the end of a frame, with status 0.
  void EndWithEscape() {
    ASSERT_TRUE(screen_.KeyDown(window_, "Escape"));
    const auto status = program_->Wait(5s);
    screen_.KeyUp(window_, "Escape");
    ASSERT_TRUE(status) << "still running after Escape";
    EXPECT_EQ(*status, 0) << program_->Stderr();
  }

  Xvfb screen_;
  std::optional<testing_support::ChildProcess> program_;
  testing_support::WindowId window_ = 0;
};

// The first screen: the interval 300 and the angle -90, the grid background.
TEST_P(PlayedShooter, FirstScreenKeyAndEscape) {
  FrameBuffer shot;
  ASSERT_TRUE(See([](const FrameBuffer& s) { return Interval(s) == "300"; }, "first", shot))
      << "interval " << Interval(shot);
  EXPECT_EQ(shot.width, 1024);
  EXPECT_EQ(shot.height, 768);
  EXPECT_EQ(Angle(shot), "-90.0000000");
  // The grid's blue lines on black: the band's left border at x 150.
  const Rgb border = RgbOf(shot.At(150, 40));
  EXPECT_GT(border.b, border.r) << testing_support::ToString(border);
  EXPECT_EQ(RgbOf(shot.At(165, 45)), (Rgb{0, 0, 0}));

  if (std::string(GetParam().tag) == "gravity") {
    // Left turns the gun by 10 degrees per frame held.
    ASSERT_TRUE(screen_.Tap(window_, "Left"));
    const bool turned = See(
        [](const FrameBuffer& s) {
          const std::string a = Angle(s);
          return a != "-90.0000000" && a.find('?') == std::string::npos;
        },
        "left", shot);
    ASSERT_TRUE(turned) << Angle(shot);
    const double angle = std::stod(Angle(shot));
    EXPECT_LE(angle, -100);
    EXPECT_EQ(std::fmod(angle, 10), 0) << angle;
  } else {
    // Right moves the ship 10 pixels per frame held; the angle stays.
    const auto before = WhiteCentreX(shot, 655, 715);
    ASSERT_TRUE(before);
    EXPECT_NEAR(*before, 512, 2);
    ASSERT_TRUE(screen_.Tap(window_, "Right"));
    const bool moved = See(
        [](const FrameBuffer& s) {
          const auto x = WhiteCentreX(s, 655, 715);
          return x && *x > 530;
        },
        "right", shot);
    EXPECT_TRUE(moved) << WhiteCentreX(shot, 655, 715).value_or(0);
    EXPECT_EQ(Angle(shot), "-90.0000000");
  }
  EndWithEscape();
}

INSTANTIATE_TEST_SUITE_P(Programs, PlayedShooter,
                         ::testing::Values(Shooter{"kelvarion-gravity-shooter", "gravity"},
                                           Shooter{"kelvarion-free-shooter", "free"}),
                         [](const auto& info) { return std::string(info.param.tag); });

}  // namespace
